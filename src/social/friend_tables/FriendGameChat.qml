// The friend-table screen's chat: closed, a button with the count of unseen table messages; open, a panel rising
// from the foot with the public tab and the tab of the player's table. `progress` runs from 0 (closed) to 1 (open);
// the game tweens it.
import QtQuick
import Korvel
import Kit
import "../chat"

Item {
    id: drawer

    property real progress: 0
    readonly property bool covers: progress > 0  // the screen, by design
    readonly property real openHeight: Math.min(height - 200, Math.max(960, height * 0.66))
    // The height at the foot that the closed drawer's button takes with the badge above it, and a gap, which the
    // screen's pages keep clear of, so that neither ever lies over the rows that they cut there.
    readonly property real footprint: callToAction.visible
        ? callToAction.height + callToAction.anchors.bottomMargin + counter.height / 2 - counter.anchors.verticalCenterOffset + Theme.gap
        : 0

    Item {
        id: callToAction
        objectName: "callToAction"
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 40 }
        width: 136
        height: 136

        Button { objectName: "openChat"; anchors.fill: parent; kind: "turquoise"; icon: "chat"; iconSize: 72 }
        Pill {
            id: counter
            objectName: "counter"
            anchors { horizontalCenter: parent.right; horizontalCenterOffset: -16; verticalCenter: parent.top; verticalCenterOffset: 12 }
            height: 60
            kind: "red"
            visible: false

            Label { objectName: "countText"; anchors.centerIn: parent; size: Theme.fontTiny; bold: true }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: drawer.progress
        visible: drawer.progress > 0
        Blocker { anchors.fill: parent }
    }
    Panel {
        objectName: "chatPanel"
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        height: drawer.openHeight
        y: drawer.height - drawer.progress * drawer.openHeight
        visible: drawer.progress > 0
        radius: 40

        Blocker { anchors.fill: parent }
        Tabs {
            id: tabs
            anchors { left: parent.left; right: close.left; top: parent.top; margins: 24; rightMargin: 16 }
            Tab { objectName: "publicChatButton"; text: qsTrId("chat/public_tab"); checked: true }
            Tab { objectName: "privateChatButton"; text: qsTrId("chat/table_tab") }
        }
        IconButton {
            id: close
            objectName: "closeChat"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: tabs.verticalCenter }
            kind: "night"
            icon: "down"
        }
        Item {
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: 16; margins: 24 }
            height: drawer.openHeight - tabs.height - 64

            ChatBox { objectName: "publicChat"; anchors.fill: parent }
            ChatBox { objectName: "privateChat"; anchors.fill: parent; visible: false }
            Label {
                objectName: "noTable"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                wrap: true
                color: Theme.muted
                visible: false
                text: qsTrId("chat/no_table")
            }
        }
    }
}
