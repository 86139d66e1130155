// The card table, live or watched. The table itself never mirrors; its menu and dialogs do.
import QtQuick
import Korvel
import Kit
import "cards"
import "screen"

Screen {
    id: table

    property bool watched: false
    property color feltColor: Theme.felt

    backdrop.color: feltColor
    backdrop.edgeColor: Qt.darker(feltColor, 2.6)
    backdrop.centerY: 0.46
    backdrop.pattern: 0.05

    Item {
        id: felt

        readonly property real middle: height / 2

        anchors.fill: parent
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Picture { x: 180; y: felt.middle - 440; width: 720; height: 720; source: "table/medallion" }
        Label {
            objectName: "version"
            // The watchers' chat keeps the left corner.
            x: table.watched ? parent.width - width - 28 : 28
            anchors { bottom: parent.bottom; bottomMargin: 2 }
            size: Theme.fontMicro
            opacity: 0.5
        }

        Item {
            objectName: "camera"
            width: parent.width
            height: parent.height

            TableCards { watched: table.watched }
        }

        SeatPanel { objectName: "seat0"; seat: 0; centre: Qt.point(540, felt.height - 100) }
        SeatPanel { objectName: "seat1"; seat: 1; centre: Qt.point(970, felt.middle - 330) }
        SeatPanel { objectName: "seat2"; seat: 2; centre: Qt.point(540, 150) }
        SeatPanel { objectName: "seat3"; seat: 3; centre: Qt.point(110, felt.middle - 330) }

        TarvoBox { objectName: "tarvoBox"; x: 20; y: 20; watched: table.watched }
        Hints { objectName: "hints"; anchors.fill: parent }

        IconButton { objectName: "scoresButton"; x: 956; y: 140; visible: false; kind: "night"; icon: "score" }
        Pill { objectName: "spectators"; x: 1060 - width; y: 262; height: 56; visible: false; icon: "eye" }
        Icon { objectName: "wifi"; x: 860; y: 76; visible: false; name: "wifi"; size: 68; color: Theme.bad }
        IconButton { objectName: "messageButton"; x: 20; y: felt.height - 140; visible: false; kind: "night"; icon: "chat" }
        IconButton { objectName: "emojiButton"; x: 956; y: felt.height - 140; visible: false; kind: "night"; icon: "emoji" }

        Item {
            objectName: "effects"
            anchors.fill: parent

            Item { objectName: "chipRow"; x: 229; y: 316 }
            Item { objectName: "chipTarget"; x: 340; y: 100 }
        }
    }

    // What the player answers with while the table stays in view.
    Item { objectName: "controls"; anchors.fill: parent }
    Item { objectName: "chat"; anchors.fill: parent }
    // The watchers' chat, which social/ places here.
    Item { objectName: "watchersChat"; anchors.fill: parent; visible: table.watched }
    TableMenu { objectName: "menu" }
    Item { objectName: "dialogs"; anchors.fill: parent }
}
