import Kit

Tab {
    kind: "lapis"
    activeColor: "#FFCD00"
    inactiveColor: "white"
}
