// The button in the corner and the menu that drops from it. It stays on the right, where the table has room for it.
import QtQuick
import Kit

Item {
    id: menu

    property bool isMenuOpened: false
    property bool musicOn: false
    readonly property bool covers: isMenuOpened  // the screen, by design

    anchors.fill: parent

    Tappable { objectName: "outside"; anchors.fill: parent; visible: menu.isMenuOpened }
    IconButton { objectName: "menuButton"; x: 956; y: 20; kind: "night"; icon: menu.isMenuOpened ? "close" : "menu" }
    Panel {
        x: 1060 - width
        y: 136
        width: 480
        height: entries.height + 48
        visible: menu.isMenuOpened
        borderColor: Theme.gold
        borderWidth: 3

        Blocker {}
        Column {
            id: entries
            x: 24
            y: 24
            spacing: 16

            Button {
                objectName: "music"
                width: 432
                height: 116
                kind: "lapis"
                icon: menu.musicOn ? "music" : "mute"
                text: menu.musicOn ? qsTrId("gameplay/music_on") : qsTrId("gameplay/music_off")
            }
            Button { objectName: "leave"; width: 432; height: 116; kind: "red"; icon: "exit"; text: qsTrId("gameplay/leave") }
        }
    }
}
