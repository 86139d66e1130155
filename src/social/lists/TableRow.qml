// An open friend table in the join tab's list: its number, fees and rules, its seats, and the button to sit down.
import QtQuick
import Korvel
import Kit

Panel {
    width: 1000
    height: 452

    Column {
        anchors { fill: parent; margins: 24 }
        spacing: 12

        Row {
            width: parent.width
            height: 72
            spacing: 16

            Heading { objectName: "tableId"; anchors.verticalCenter: parent.verticalCenter; size: Theme.fontLarge; color: Theme.gold }
            Pill { objectName: "fee"; anchors.verticalCenter: parent.verticalCenter; icon: "items/coin" }
            Pill { objectName: "ticket"; anchors.verticalCenter: parent.verticalCenter; icon: "items/ticket" }
            Pill { objectName: "prize"; anchors.verticalCenter: parent.verticalCenter; icon: "trophy"; kind: "gold" }
        }
        Flow {
            width: parent.width
            height: 112
            spacing: 8

            RuleRow { objectName: "minLevel"; icon: "star"; height: 52; iconSize: 44; textSize: Theme.fontTiny }
            RuleRow { objectName: "targetScore"; icon: "score"; height: 52; iconSize: 44; textSize: Theme.fontTiny }
            RuleRow { objectName: "gameMode"; icon: "cards"; height: 52; iconSize: 44; textSize: Theme.fontTiny }
            RuleRow { objectName: "shuffleMode"; icon: "shuffle"; height: 52; iconSize: 44; textSize: Theme.fontTiny }
            RuleRow { objectName: "speedMode"; icon: "speed_1"; height: 52; iconSize: 44; textSize: Theme.fontTiny }
            RuleRow { objectName: "silentMode"; icon: "speak"; height: 52; iconSize: 44; textSize: Theme.fontTiny }
        }
        Item {
            width: parent.width
            height: 150

            TableSeats { anchors { left: parent.left; verticalCenter: parent.verticalCenter } }
            Button {
                objectName: "join"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 170
                height: 112
                size: Theme.fontSmall

                Picture {
                    objectName: "vipLock"
                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    visible: false
                    source: "items/vip"
                }
            }
        }
    }
}
