// A chat box in a drawer that rises from the foot of what it is given: the closed drawer shows its title, the count
// of new messages and an arrow. `progress` runs from 0 (closed) to 1 (open); the game tweens it.
import QtQuick
import Korvel
import Kit

Item {
    id: drawer

    property real progress: 0
    property real headHeight: 120
    property string title: qsTrId("chat/public_title")
    anchors.fill: parent
    readonly property real openHeight: Math.min(height, Math.max(900, height * 0.62))

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: drawer.progress
        visible: drawer.progress > 0
        Blocker { anchors.fill: parent }
    }
    Panel {
        id: panel
        objectName: "chatPanel"
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        height: drawer.headHeight + drawer.progress * (drawer.openHeight - drawer.headHeight)
        y: drawer.height - height
        radius: 40
        clip: true

        Blocker { anchors.fill: parent }
        Tappable {
            objectName: "toggle"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: drawer.headHeight

            Icon {
                id: mark
                anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
                name: "chat"
                size: 60
            }
            Label {
                objectName: "title"
                anchors { left: mark.right; leftMargin: 24; right: unseen.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                horizontalAlignment: Text.AlignLeft
                size: Theme.fontBody
                bold: true
                color: Theme.goldLight
                text: drawer.title
            }
            Pill {
                id: unseen
                objectName: "unseen"
                anchors { right: arrow.left; rightMargin: 24; verticalCenter: parent.verticalCenter }
                height: 56
                size: Theme.fontTiny
                kind: "red"
                visible: false
            }
            Icon {
                id: arrow
                objectName: "arrow"
                anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
                name: drawer.progress > 0.5 ? "down" : "up"
                size: 56
            }
        }
        ChatBox {
            objectName: "box"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: drawer.headHeight; margins: 24 }
            height: drawer.openHeight - drawer.headHeight - 24
            visible: drawer.progress > 0
        }
    }
}
