// A chat box in a drawer that rises from the foot of what it is given: the closed drawer shows its title, the count
// of new messages and an arrow. `progress` runs from 0 (closed) to 1 (open); the game tweens it.
import QtQuick
import Korvel
import Kit

Item {
    id: drawer

    property real progress: 0
    readonly property bool covers: progress > 0  // the screen, by design
    property real headHeight: 120
    property string title: qsTrId("chat/public_title")
    // Closed, the drawer takes only a corner, for a screen whose foot is busy.
    property bool compact: false
    readonly property bool corner: compact && progress === 0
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
        anchors { left: parent.left; leftMargin: 16 }
        width: drawer.corner ? drawer.headHeight : drawer.width - 32
        LayoutMirroring.enabled: !drawer.corner && Stage.rightToLeft
        LayoutMirroring.childrenInherit: true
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
                anchors { left: parent.left; leftMargin: drawer.corner ? 30 : 40; verticalCenter: parent.verticalCenter }
                name: "chat"
                size: 60
            }
            Label {
                objectName: "title"
                anchors { left: mark.right; leftMargin: 24; right: unseen.visible ? unseen.left : arrow.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                horizontalAlignment: Text.AlignLeft
                size: Theme.fontBody
                visible: !drawer.corner
                bold: true
                color: Theme.goldLight
                text: drawer.title
            }
            Pill {
                id: unseen
                objectName: "unseen"
                anchors { right: drawer.corner ? parent.right : arrow.left; rightMargin: drawer.corner ? -8 : 24 }
                anchors { top: drawer.corner ? parent.top : undefined; verticalCenter: drawer.corner ? undefined : parent.verticalCenter }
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
                visible: !drawer.corner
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
