// A player in one of the friends screen's lists: portrait with its state, name, level and score, and the actions of
// its list. The row of id 0 only turns while the next page loads.
import QtQuick
import Korvel
import Kit

ListRow {
    id: row

    // "request", "friend", "suggested", "searched" or "invite"
    property string kind

    implicitHeight: 168

    Item {
        objectName: "content"
        anchors.fill: parent

        Avatar {
            id: avatar
            objectName: "avatar"
            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            size: 120

            Picture {
                objectName: "status"
                anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                width: 44
                height: 44
                visible: false
            }
        }
        Column {
            anchors { left: avatar.right; leftMargin: 24; right: actions.left; rightMargin: 16 }
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Row {
                width: parent.width
                spacing: 12

                Picture {
                    id: vipMark
                    objectName: "vip"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 48
                    visible: false
                    source: "items/vip"
                }
                Label {
                    objectName: "name"
                    width: parent.width - (vipMark.visible ? 60 : 0)
                    horizontalAlignment: Text.AlignLeft
                    size: Theme.fontBody
                    bold: true
                }
            }
            Row {
                width: parent.width
                spacing: 16

                Label {
                    objectName: "details"
                    width: parent.width - id.width - 16
                    horizontalAlignment: Text.AlignLeft
                    size: Theme.fontSmall
                    color: Theme.muted
                }
                Label {
                    id: id
                    objectName: "playerId"
                    size: Theme.fontSmall
                    color: Theme.faint
                }
            }
        }
        Row {
            id: actions
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            spacing: 16

            IconButton { objectName: "watch"; visible: false; kind: "turquoise"; icon: "eye" }
            IconButton { objectName: "remove"; visible: row.kind === "friend"; kind: "night"; icon: "trash" }
            IconButton { objectName: "decline"; visible: row.kind === "request"; kind: "red"; icon: "close" }
            IconButton { objectName: "accept"; visible: row.kind === "request"; kind: "turquoise"; icon: "check" }
            Label {
                objectName: "message"
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                size: Theme.fontSmall
                color: Theme.gold
            }
            IconButton { objectName: "invite"; visible: row.kind === "invite"; kind: "turquoise"; icon: "send" }
            IconButton {
                objectName: "add"
                visible: row.kind === "searched" || row.kind === "suggested"
                kind: "gold"
                icon: "add_user"
            }
        }
    }
    Spinner {
        objectName: "loading"
        anchors.centerIn: parent
        size: 112
        visible: false
    }
}
