import QtQuick
import Korvel
import Kit

Tappable {
    id: button

    property alias source: picture.source
    property bool locked: false  // Dimmed under a lock, until the emoji are rented.

    width: parent.width / (parent as Grid).columns
    height: 106

    Picture {
        id: picture
        anchors.centerIn: parent
        width: 92
        height: 92
        scale: button.pressed ? 0.88 : 1
        dim: button.locked ? 0.45 : 0
        opacity: button.locked ? 0.7 : 1
    }
    Icon {
        anchors { right: picture.right; bottom: picture.bottom; margins: -4 }
        visible: button.locked
        name: "lock"
        size: 34
        color: Theme.gold
    }
}
