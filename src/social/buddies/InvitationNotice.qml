// A friend's invitation to a table, over whatever lobby screen is open: the host with the time left around the
// portrait, the entrance fee, and the two answers.
import QtQuick
import Korvel
import Kit

Item {
    anchors.fill: parent

    Panel {
        id: card
        objectName: "invitation"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.barHeight + Theme.gap }
        width: Math.min(parent.width - 2 * Theme.gap, 984)
        height: 300
        visible: false
        borderColor: Theme.gold
        borderWidth: 3

        Blocker {}
        Item {
            id: portrait
            anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
            width: 176
            height: 176

            Plate { anchors.fill: parent; radius: width / 2; color: Theme.night }
            Plate {
                objectName: "countdown"
                anchors.fill: parent
                radius: width / 2
                borderWidth: 12
                borderColor: Theme.timerColor(fill)
                fillMethod: Picture.Radial
            }
            Avatar { objectName: "avatar"; anchors.centerIn: parent; size: 144 }
        }
        Column {
            anchors { left: portrait.right; leftMargin: 32; right: parent.right; rightMargin: 32; top: parent.top; topMargin: 36 }
            spacing: 12

            Label { objectName: "name"; width: parent.width; horizontalAlignment: Text.AlignLeft; bold: true }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                size: Theme.fontSmall
                color: Theme.muted
                text: qsTrId("friend_game/invitation")
            }
            Row {
                spacing: Theme.gap

                Pill { objectName: "fee"; icon: "items/coin"; kind: "gold" }
                IconButton { objectName: "decline"; kind: "red"; icon: "close" }
                IconButton { objectName: "accept"; kind: "turquoise"; icon: "check" }
            }
        }
    }
}
