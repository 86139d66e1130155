// The search of a friend table by its number, and the table found.
import QtQuick
import Kit

Column {
    spacing: 32
    padding: Theme.margin

    Column {
        objectName: "search"
        width: parent.width - 2 * Theme.margin
        spacing: 32

        Label { width: parent.width; wrap: true; text: qsTrId("friend_game/search_hint") }
        Input { objectName: "tableNumber"; width: parent.width; horizontalAlignment: TextInput.AlignHCenter; icon: "search"; maxLength: 10; placeholder: qsTrId("friend_game/table_number") }
        Button { objectName: "find"; width: parent.width; icon: "search"; text: qsTrId("friend_game/find") }
    }
    Panel {
        objectName: "result"
        width: parent.width - 2 * Theme.margin
        height: 420
        visible: false

        Column {
            anchors { fill: parent; margins: 32 }
            spacing: 24
            Heading { objectName: "tableId"; width: parent.width; height: 96; size: Theme.fontTitle }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                Pill { objectName: "fee"; icon: "items/coin" }
                Pill { objectName: "seats"; icon: "friends" }
                Pill { objectName: "score"; icon: "score" }
            }
            ButtonRow {
                width: parent.width
                Button { objectName: "join"; icon: "play"; text: qsTrId("friend_game/join") }
                Button { objectName: "cancel"; kind: "lapis"; text: qsTrId("friend_game/cancel") }
            }
        }
    }
}
