// The four seats of a listed table, partners side by side: Player1 and Player3, then Player2 and Player4.
import QtQuick
import Kit

Row {
    id: seats

    // What sits in a seat that no one holds.
    property string emptyIcon: "user"

    spacing: 8

    SeatChip { objectName: "Player1"; emptyIcon: seats.emptyIcon }
    SeatChip { objectName: "Player3"; emptyIcon: seats.emptyIcon }
    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 3; height: 112; color: Theme.line }
    SeatChip { objectName: "Player2"; emptyIcon: seats.emptyIcon }
    SeatChip { objectName: "Player4"; emptyIcon: seats.emptyIcon }
}
