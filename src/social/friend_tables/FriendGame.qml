// The friend tables: a new one to create, one to find by its number, and the one at which the player sits.
pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../../lobby/top_bar"
import "../lists"
import "../friend_list"

Screen {
    id: scene

    TopMenu { id: bar; hasBack: true }
    Tabs {
        id: tabs
        objectName: "tabs"
        anchors { top: bar.bottom; topMargin: 24 + bar.reach; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Theme.margin
        Tab { objectName: "createTab"; text: qsTrId("friend_game/create_tab") }
        Tab { objectName: "joinTab"; text: qsTrId("friend_game/join_tab"); checked: true }
        Tab { objectName: "spectatorTab"; text: qsTrId("friend_game/watch_tab") }
    }
    Item {
        id: pages
        anchors { top: tabs.bottom; topMargin: 24; bottom: parent.bottom; bottomMargin: chat.footprint; left: parent.left; right: parent.right }

        CreatePanel { objectName: "createPanel"; anchors.fill: parent; visible: false }
        JoinPanel { objectName: "joinPanel"; anchors.fill: parent; visible: false }
        TablePanel { objectName: "tablePanel"; anchors.fill: parent }
        SpectatorPanel { objectName: "spectatorPanel"; anchors.fill: parent; visible: false }
    }

    FriendGameChat { id: chat; objectName: "chat"; anchors { top: bar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right } }

    Dialog {
        objectName: "alreadyJoinDialog"
        title: qsTrId("friend_game/attention")
        closable: true
        Label { objectName: "text"; width: parent.width; wrap: true }
        ButtonRow {
            Button { objectName: "leave"; kind: "red"; icon: "exit"; text: qsTrId("friend_game/leave") }
            Button { objectName: "stay"; kind: "lapis"; text: qsTrId("friend_game/stay") }
        }
    }
    Dialog {
        objectName: "inviteDialog"
        title: qsTrId("friend_game/invite_title")
        closable: true
        spacing: Theme.gap
        Label { width: parent.width; size: Theme.fontSmall; color: Theme.muted; text: qsTrId("friend_game/invite_hint") }
        Item {
            width: parent.width
            height: Math.min(scene.height * 0.5, 880)
            VirtualList {
                objectName: "inviteBuddyList"
                anchors.fill: parent
                row: Component { BuddyRow { kind: "invite" } }
            }
            Label {
                objectName: "noFriends"
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 120 }
                wrap: true
                color: Theme.muted
                visible: false
                text: qsTrId("friend_game/no_friends_to_invite")
            }
        }
    }
    Dialog {
        objectName: "alarmDialog"
        closable: true
        Label { objectName: "text"; width: parent.width; wrap: true }
        ButtonRow { Button { objectName: "ok"; text: qsTrId("friend_game/ok") } }
    }
    Item {
        objectName: "countdown"
        readonly property bool covers: true
        anchors.fill: parent
        visible: false
        Blocker { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Label {
            anchors { bottom: digit.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            width: parent.width
            bold: true
            size: Theme.fontTitle
            text: qsTrId("friend_game/starting")
        }
        Heading { id: digit; objectName: "digit"; anchors.centerIn: parent; size: Theme.fontCountdown; color: Theme.gold }
    }
}
