// One message of a chat list: the sender's portrait, name, level and id, the message's age and text, and a report
// flag for other players' messages. Names and texts come from other players, so they show as typed.
import QtQuick
import Korvel
import Kit

Item {
    id: row

    // A row that has not been seen yet fades from the first to the second.
    readonly property color unseenColor: Theme.rowHighlight
    readonly property color seenColor: Theme.rowTop

    width: parent ? parent.width : 0
    height: 240

    Plate {
        objectName: "bg"
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        radius: 28
        color: Theme.rowTop
        endColor: Theme.rowShade
    }
    Plate {
        objectName: "currentUser"
        anchors { top: parent.top; bottom: parent.bottom; margins: 6; left: parent.left }
        width: 10
        radius: 5
        color: Theme.gold
        visible: false
    }
    Item {
        objectName: "content"
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }

        Tappable {
            id: portrait
            objectName: "openProfile"
            anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 16 }
            width: 104
            height: 104

            Avatar { objectName: "avatar"; anchors.centerIn: parent; size: 96 }
        }
        Pill {
            objectName: "level"
            // Worn on the portrait's lower edge, as the friends' rows wear it.
            anchors { horizontalCenter: portrait.horizontalCenter; top: portrait.bottom; topMargin: -20 }
            height: 48
            size: Theme.fontMicro
            kind: "gold"
        }
        Row {
            id: head
            anchors { left: parent.left; leftMargin: 144; right: parent.right; rightMargin: flag.visible ? 128 : 24 }
            anchors { top: parent.top; topMargin: 14 }
            spacing: 16

            Label {
                objectName: "name"
                width: Math.min(implicitWidth, head.width - id.width - age.width - 32)
                horizontalAlignment: Text.AlignLeft
                size: Theme.fontSmall
                bold: true
                color: Theme.goldLight
            }
            Label {
                id: id
                objectName: "playerId"
                size: Theme.fontMicro
                color: Theme.muted
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: age
                objectName: "time"
                size: Theme.fontMicro
                color: Theme.faint
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Label {
            objectName: "message"
            anchors { left: head.left; right: parent.right; rightMargin: flag.visible ? 128 : 24; top: head.bottom; topMargin: 6; bottom: parent.bottom; bottomMargin: 10 }
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            size: Theme.fontTiny
            wrap: true
            maximumLineCount: 4
        }
        IconButton {
            id: flag
            objectName: "report"
            anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 10 }
            width: 96
            height: 96
            kind: "night"
            icon: "flag"
        }
    }
}
