// One avatar of the picker: its price while it is for sale, a tick once it is the player's, a ring while it is worn.
import QtQuick
import Korvel
import Kit

Tappable {
    id: tile

    // AvatarMode: 0 free, 1 for sale, 2 bought, 3 worn
    property int mode: 0
    property bool selected: false

    width: 300
    height: 300

    Plate {
        anchors.fill: parent
        radius: Theme.radius
        color: tile.selected ? Theme.lapisLight : Theme.lapis
        endColor: Theme.night
        borderColor: tile.selected ? Theme.gold : Theme.line
        borderWidth: tile.selected ? 6 : 2
    }
    Avatar {
        objectName: "picture"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        size: 196
        ringColor: tile.mode === 3 ? Theme.gold : Theme.lapisLight
        dim: tile.mode === 1 ? 0.25 : 0
    }
    Pill {
        objectName: "price"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        visible: tile.mode === 1
        height: 56
        icon: "items/coin"
        size: Theme.fontTiny
        textColor: Theme.goldLight
    }
    Plate {
        anchors { right: parent.right; top: parent.top; margins: 14 }
        visible: tile.mode === 0 || tile.mode === 2 || tile.mode === 3
        width: 56
        height: 56
        radius: 28
        color: tile.mode === 3 ? Theme.goldLight : Theme.turquoise
        endColor: tile.mode === 3 ? Theme.gold : Theme.lapisLight

        Icon { anchors.centerIn: parent; name: tile.mode === 3 ? "user" : "check"; size: 34; color: Theme.ink }
    }
}
