// A live table in the watch tab's list: its game number, prize and rules, who plays, how many watch, and the button
// to watch it.
import QtQuick
import Kit

Panel {
    width: 1000
    height: 392

    Column {
        anchors { fill: parent; margins: 24 }
        spacing: 12

        Row {
            width: parent.width
            height: 72
            spacing: 16

            Heading { objectName: "tableId"; anchors.verticalCenter: parent.verticalCenter; size: Theme.fontLarge; color: Theme.gold }
            Pill { objectName: "prize"; anchors.verticalCenter: parent.verticalCenter; icon: "trophy"; kind: "gold" }
            Pill { objectName: "watchers"; anchors.verticalCenter: parent.verticalCenter; icon: "eye_off" }
        }
        Flow {
            width: parent.width
            height: 52
            spacing: 8

            RuleRow { objectName: "targetScore"; icon: "score"; height: 52; iconSize: 44; textSize: Theme.fontTiny }
            RuleRow { objectName: "gameMode"; icon: "cards"; height: 52; iconSize: 44; textSize: Theme.fontTiny }
            RuleRow { objectName: "shuffleMode"; icon: "shuffle"; height: 52; iconSize: 44; textSize: Theme.fontTiny }
        }
        Item {
            width: parent.width
            height: 150

            TableSeats { anchors { left: parent.left; verticalCenter: parent.verticalCenter } emptyIcon: "robot" }
            Button {
                objectName: "join"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 170
                height: 112
                size: Theme.fontSmall
                icon: "eye"
            }
        }
    }
}
