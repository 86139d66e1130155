// The leaderboard scene: four rankings in tabs, the countdown to the next reset, and the player's own place.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit
import "../top_bar"

Screen {
    id: scene

    component List: VirtualList {
        anchors { top: header.bottom; topMargin: 8; bottom: vipInvite.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 984
        spacing: 12
        visible: false
        row: Component { LeaderboardRow {} }
    }
    component HeaderLabel: Label {
        size: Theme.fontTiny
        color: Theme.muted
        bold: true
    }

    TopMenu { id: bar; hasBack: true }
    Heading {
        id: heading
        objectName: "heading"
        anchors { top: bar.bottom; topMargin: 24 + bar.reach; horizontalCenter: parent.horizontalCenter }
        height: 88
        size: Theme.fontHeadline
        text: qsTrId("leaderboard/title")
    }
    Tabs {
        id: tabs
        anchors { top: heading.bottom; topMargin: 16; horizontalCenter: parent.horizontalCenter }

        Tab { objectName: "dailyTab"; text: qsTrId("leaderboard/daily"); checked: true }
        Tab { objectName: "weeklyTab"; text: qsTrId("leaderboard/weekly") }
        Tab { objectName: "totalTab"; text: qsTrId("leaderboard/total") }
        Tab { objectName: "vipTab"; text: qsTrId("leaderboard/vip") }
    }
    Item {
        id: time
        anchors { top: tabs.bottom; topMargin: 12; horizontalCenter: parent.horizontalCenter }
        width: 984
        height: 64

        Panel {
            objectName: "timePanel"
            anchors.centerIn: parent
            width: 720
            height: 64
            radius: 32
            sunken: true
            visible: false

            Row {
                anchors.centerIn: parent
                spacing: 12

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 40; color: Theme.timer }
                Label { objectName: "remainingTime"; size: Theme.fontSmall; color: Theme.timer }
            }
        }
    }
    Item {
        id: header
        anchors { top: time.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        width: 984
        height: 52

        Item {
            objectName: "normalHeader"
            anchors.fill: parent

            HeaderLabel { anchors.left: parent.left; anchors.leftMargin: 12; width: 112; height: parent.height; text: qsTrId("leaderboard/rank") }
            HeaderLabel { anchors.left: parent.left; anchors.leftMargin: 264; width: 400; height: parent.height; horizontalAlignment: Text.AlignLeft; text: qsTrId("leaderboard/player") }
            HeaderLabel { anchors.right: parent.right; anchors.rightMargin: 24; width: 260; height: parent.height; horizontalAlignment: Text.AlignRight; text: qsTrId("leaderboard/score") }
        }
        Item {
            objectName: "rewardHeader"
            anchors.fill: parent
            visible: false

            HeaderLabel { anchors.left: parent.left; anchors.leftMargin: 12; width: 112; height: parent.height; text: qsTrId("leaderboard/rank") }
            HeaderLabel { anchors.left: parent.left; anchors.leftMargin: 264; width: 400; height: parent.height; horizontalAlignment: Text.AlignLeft; text: qsTrId("leaderboard/player") }
            HeaderLabel { anchors.right: parent.right; anchors.rightMargin: 24; width: 300; height: parent.height; horizontalAlignment: Text.AlignRight; text: qsTrId("leaderboard/score_reward") }
        }
    }
    List { objectName: "dailyList" }
    List { objectName: "weeklyList" }
    List { objectName: "totalList" }
    List { objectName: "vipList" }

    // For players without VIP on the VIP tab.
    Panel {
        id: vipInvite
        objectName: "vipPanel"
        anchors { bottom: playerBar.top; bottomMargin: visible ? Theme.gap : 0; horizontalCenter: parent.horizontalCenter }
        width: 984
        height: visible ? 120 : 0
        visible: false

        Row {
            anchors.centerIn: parent
            spacing: 16

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72; source: "items/vip" }
            Label { anchors.verticalCenter: parent.verticalCenter; size: Theme.fontSmall; text: qsTrId("leaderboard/vip_invite") }
        }
        Tappable { objectName: "open"; anchors.fill: parent }
    }
    Bar {
        id: playerBar
        objectName: "playerBar"
        atBottom: true
        height: 200

        Label {
            objectName: "rank"
            anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter; verticalCenterOffset: -8 }
            width: 180
            size: Theme.fontSmall
            bold: true
            color: Theme.goldLight
        }
        Avatar {
            id: ownAvatar
            objectName: "avatar"
            anchors { left: parent.left; leftMargin: 224; verticalCenter: parent.verticalCenter; verticalCenterOffset: -8 }
            size: 120
        }
        Column {
            anchors { left: ownAvatar.right; leftMargin: 20; right: ownScore.left; rightMargin: 12; verticalCenter: ownAvatar.verticalCenter }
            spacing: 2

            Row {
                width: parent.width
                spacing: 10

                Picture { id: ownVip; objectName: "vip"; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; visible: false; source: "items/vip" }
                Label { objectName: "name"; width: parent.width - (ownVip.visible ? 54 : 0); horizontalAlignment: Text.AlignLeft; size: Theme.fontBody; bold: true }
            }
            Row {
                spacing: 8

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 32; color: Theme.turquoise }
                Label { objectName: "level"; size: Theme.fontSmall; color: Theme.muted }
            }
        }
        Row {
            id: ownScore
            anchors { right: parent.right; rightMargin: 40; verticalCenter: ownAvatar.verticalCenter }
            spacing: 8

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "score"; size: 40; color: Theme.goldLight }
            Label { objectName: "score"; size: Theme.fontBody; bold: true }
        }
    }
}
