// What a scene says about its connection: retrying, lost, and a table that is gone.
import QtQuick
import Kit

Item {
    anchors.fill: parent

    component Explanation: Label { width: parent.width; wrap: true }

    Rectangle {
        objectName: "statusBackground"
        anchors.fill: parent
        visible: false
        color: Theme.scrim

        Blocker {}
    }
    Dialog {
        objectName: "retryToConnect"
        dimmed: false
        frameWidth: 820

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; size: 176 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("game_status/retrying")
            size: Theme.fontLarge
            bold: true

            Label { objectName: "retryDots"; anchors.left: parent.right; size: parent.size; bold: true }
        }
        Explanation { text: qsTrId("game_status/retrying_hint"); size: Theme.fontSmall; color: Theme.muted }
    }
    Dialog {
        objectName: "connectionLost"
        dimmed: false
        title: qsTrId("game_status/lost_title")

        Emblem { objectName: "networkEmblem"; icon: "wifi" }
        Emblem { objectName: "refusalEmblem"; icon: "lock"; visible: false }
        Explanation { objectName: "disconnectedText"; text: qsTrId("game_status/disconnected") }
        Explanation { objectName: "kickedText"; text: qsTrId("game_status/kicked") }
        Explanation { objectName: "refusedText"; visible: false }
        ButtonRow {
            Button { objectName: "connectAgain"; text: qsTrId("game_status/connect_again") }
            Button { objectName: "exitGame"; kind: "lapis"; icon: "exit"; text: qsTrId("game_status/exit") }
        }
    }
    Dialog {
        objectName: "incompleteGame"
        dimmed: false
        title: qsTrId("game_status/not_found_title")

        Emblem { icon: "cards" }
        Explanation { text: qsTrId("game_status/not_found") }
        ButtonRow {
            Button { objectName: "notFoundToMenu"; icon: "home"; text: qsTrId("game_status/back_to_menu") }
        }
    }
}
