// One seat of a listed table: the player's portrait and name, or an empty seat, or a bot's at a live table.
import QtQuick
import Korvel
import Kit

Item {
    id: chip

    property bool empty: true
    property string emptyIcon: "user"

    width: 176
    height: 150

    Avatar { objectName: "avatar"; anchors.horizontalCenter: parent.horizontalCenter; size: 96; visible: !chip.empty }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        radius: width / 2
        color: Theme.well
        endColor: Theme.well
        borderColor: Theme.line
        borderWidth: 3
        visible: chip.empty

        Icon { anchors.centerIn: parent; name: chip.emptyIcon; size: 52; color: Theme.faint }
    }
    Label {
        objectName: "name"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        size: Theme.fontTiny
        color: chip.empty ? Theme.faint : Theme.text
    }
}
