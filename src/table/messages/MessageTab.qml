import Kit

Tab {
    kind: "lapis"
    activeColor: Theme.messageTab
    inactiveColor: Theme.white
}
