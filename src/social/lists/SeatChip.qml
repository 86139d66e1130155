// One seat of a listed table: the player's portrait and name, or an empty seat.
import QtQuick
import Kit

Item {
    property bool empty: true

    width: 176
    height: 150

    Avatar { objectName: "avatar"; anchors.horizontalCenter: parent.horizontalCenter; size: 96; dim: parent.empty ? 0.6 : 0 }
    Label {
        objectName: "name"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        size: Theme.fontTiny
        color: parent.empty ? Theme.faint : Theme.text
    }
}
