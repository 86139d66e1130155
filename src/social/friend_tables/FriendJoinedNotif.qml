// Above every scene: the notice that someone sat down at the player's friend table, sliding in from the top, and the
// count to a friend match that starts while the player is away from the friend-table screen.
import QtQuick
import Korvel
import Kit

Item {
    anchors.fill: parent

    Item {
        id: notice
        objectName: "notice"

        // 0 above the top edge, 1 in place; the controller slides it.
        property real shown: 0

        x: (parent.width - width) / 2
        y: Theme.margin + (shown - 1) * (height + 2 * Theme.margin)
        width: Math.min(parent.width - 2 * Theme.margin, 960)
        height: 188
        visible: shown > 0

        Panel { anchors.fill: parent; borderColor: Theme.gold; borderWidth: 3; shadow: 24 }
        Tappable { objectName: "open"; anchors.fill: parent }
        Plate {
            id: badge
            anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
            width: 112
            height: 112
            radius: width / 2
            color: Theme.turquoise
            endColor: Theme.lapisLight
            Icon { anchors.centerIn: parent; name: "add_user"; size: 64; color: Theme.white }
        }
        Column {
            anchors { left: badge.right; leftMargin: 24; right: close.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 4

            Label { objectName: "name"; width: parent.width; horizontalAlignment: Text.AlignLeft; bold: true; size: Theme.fontMedium }
            Label { objectName: "hostCaption"; width: parent.width; horizontalAlignment: Text.AlignLeft; color: Theme.muted; size: Theme.fontSmall; text: qsTrId("friend_game/joined_notice") }
            Label { objectName: "guestCaption"; width: parent.width; horizontalAlignment: Text.AlignLeft; color: Theme.muted; size: Theme.fontSmall; text: qsTrId("friend_game/joined_notice_guest"); visible: false }
            Label { width: parent.width; horizontalAlignment: Text.AlignLeft; color: Theme.gold; size: Theme.fontTiny; text: qsTrId("friend_game/open_table") }
        }
        IconButton { id: close; objectName: "close"; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } icon: "close"; kind: "lapis" }
    }
    Item {
        objectName: "waiting"
        anchors.fill: parent
        visible: false

        Blocker { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Panel {
            anchors.centerIn: parent
            width: 640
            height: 560
            radius: 52
            borderColor: Theme.gold
            borderWidth: 3

            Label { x: Theme.gap; y: 48; width: parent.width - 2 * x; bold: true; text: qsTrId("friend_game/starting") }
            Heading { objectName: "digit"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 } size: Theme.fontCountdown; color: Theme.gold; text: "5" }
        }
    }
}
