// The search of a friend table by its number, the table found, and the open tables that the player may join.
import QtQuick
import Kit
import "../lists"

Item {
    Column {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 24

        Column {
            objectName: "search"
            width: parent.width
            spacing: 24

            Label { width: parent.width; wrap: true; text: qsTrId("friend_game/search_hint") }
            Row {
                width: parent.width
                spacing: 24
                Input { objectName: "tableNumber"; width: parent.width - find.width - parent.spacing; horizontalAlignment: TextInput.AlignHCenter; icon: "search"; maxLength: 10; placeholder: qsTrId("friend_game/table_number") }
                Button { id: find; objectName: "find"; width: 300; icon: "search"; text: qsTrId("friend_game/find") }
            }
        }
        Panel {
            objectName: "result"
            width: parent.width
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
        Label { width: parent.width; text: qsTrId("friend_game/open_tables"); color: Theme.gold; size: Theme.fontSmall; horizontalAlignment: Text.AlignLeft }
    }
    TableList {
        objectName: "tables"
        anchors { top: top.bottom; topMargin: 16; bottom: parent.bottom; left: parent.left; right: parent.right }
        row: Component { TableRow {} }
        emptyText: qsTrId("friend_game/no_open_tables")
    }
}
