import QtQuick
import Korvel
import Kit

Tappable {
    id: tile

    property alias source: avatar.source
    property bool selected: false

    width: 192
    height: 192

    Avatar {
        id: avatar
        anchors.centerIn: parent
        size: tile.selected ? 192 : 164
        ringColor: tile.selected ? Theme.gold : Theme.lapisLight
    }
    Plate {
        anchors { right: parent.right; bottom: parent.bottom }
        visible: tile.selected
        width: 60
        height: 60
        radius: 30
        color: Theme.goldLight
        endColor: Theme.gold

        Icon { anchors.centerIn: parent; name: "check"; size: 38; color: Theme.ink }
    }
}
