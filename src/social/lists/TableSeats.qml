// The four seats of a listed table, partners side by side: Player1 and Player3, then Player2 and Player4.
import QtQuick
import Kit

Row {
    spacing: 8

    SeatChip { objectName: "Player1" }
    SeatChip { objectName: "Player3" }
    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 3; height: 112; color: Theme.line }
    SeatChip { objectName: "Player2" }
    SeatChip { objectName: "Player4" }
}
