// One seat of a listed table: the player's portrait and name, or an empty seat, or a bot's at a live table.
import QtQuick
import Korvel
import Kit

Item {
    property bool empty: true
    property string emptyIcon: "user"

    width: 176
    height: 150

    Avatar { objectName: "avatar"; anchors.horizontalCenter: parent.horizontalCenter; size: 96; visible: !parent.empty }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        radius: width / 2
        color: Theme.well
        endColor: Theme.well
        borderColor: Theme.line
        borderWidth: 3
        visible: parent.empty

        Icon { anchors.centerIn: parent; name: parent.parent.emptyIcon; size: 52; color: Theme.faint }
    }
    Label {
        objectName: "name"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        size: Theme.fontTiny
        color: parent.empty ? Theme.faint : Theme.text
    }
}
