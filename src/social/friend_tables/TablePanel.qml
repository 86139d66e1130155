// A friend table that the player sits at: its rules and its four seats, partners side by side, and the host's or the
// guest's buttons.
import QtQuick
import Kit
import "../lists"

Item {
    visible: false

    // On a short window the seats and the buttons run past the foot, so the column scrolls.
    Flickable {
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.height + 2 * Theme.margin
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 16

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                Heading { objectName: "tableId"; size: Theme.fontTitle; height: 96 }
                Pill { objectName: "fee"; anchors.verticalCenter: parent.verticalCenter; icon: "items/coin" }
                Pill { objectName: "ticket"; anchors.verticalCenter: parent.verticalCenter; icon: "items/ticket" }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                Label { text: qsTrId("friend_game/prize"); color: Theme.muted; height: 64 }
                Pill { objectName: "prize"; icon: "items/coin"; kind: "gold" }
                Label { objectName: "minLevel"; color: Theme.muted; height: 64 }
            }
            Flow {
                width: parent.width
                spacing: 24

                RuleRow { objectName: "targetScore"; icon: "score" }
                RuleRow { objectName: "gameMode"; icon: "cards" }
                RuleRow { objectName: "shuffleMode"; icon: "shuffle" }
                RuleRow { objectName: "speedMode"; icon: "speed_1" }
                RuleRow { objectName: "silentMode"; icon: "speak" }
                RuleRow { objectName: "privateMode"; icon: "public" }
            }
            Label { width: parent.width; text: qsTrId("friend_game/team_one"); color: Theme.gold; size: Theme.fontSmall }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                Seat { objectName: "Player1" }
                Seat { objectName: "Player3" }
            }
            Label { width: parent.width; text: qsTrId("friend_game/team_two"); color: Theme.gold; size: Theme.fontSmall }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                Seat { objectName: "Player2" }
                Seat { objectName: "Player4" }
            }
            ButtonRow {
                width: parent.width
                Button { objectName: "start"; icon: "play"; text: qsTrId("friend_game/start") }
                Button { objectName: "remove"; kind: "red"; icon: "trash"; text: qsTrId("friend_game/delete") }
                Button { objectName: "leave"; kind: "red"; icon: "exit"; text: qsTrId("friend_game/leave") }
            }
        }
    }
}
