// A player's profile: who they are, and the statistics of their matches, all games and by league. Laid over another
// scene it shows another player's.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit
import "../../lobby/main_menu"
import "../../lobby/top_bar"

Screen {
    id: scene

    component Stat: Item {
        property alias caption: caption.text
        property alias icon: icon.name

        width: parent.width
        height: 104

        Icon { id: icon; anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter } size: 56; color: Theme.gold }
        Label {
            id: caption
            anchors { left: icon.right; leftMargin: 24; right: value.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignLeft
            color: Theme.muted
        }
        Label {
            id: value
            objectName: "value"
            anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
            size: Theme.fontLarge
            bold: true
            text: "0"
        }
        Divider { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: parent.width - 48; visible: false }
    }

    Blocker {}
    Bar {
        id: bar

        IconButton { objectName: "back"; anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter } icon: "back" }
        Heading { anchors.centerIn: parent; width: 560; size: Theme.fontTitle; text: qsTrId("profile/title") }
        IconButton { objectName: "share"; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } kind: "turquoise"; icon: "share" }
    }
    Panel {
        id: head
        anchors { top: bar.bottom; topMargin: Theme.gap + 24; horizontalCenter: parent.horizontalCenter }
        width: 984
        height: 420

        Avatar {
            id: avatar
            objectName: "playerAvatar"
            anchors { left: parent.left; leftMargin: 40; top: parent.top; topMargin: 40 }
            size: 240

            Picture {
                objectName: "vipBadge"
                anchors { left: parent.left; top: parent.top; margins: -16 }
                width: 84
                height: 84
                source: "items/vip"

                Tappable { objectName: "vip"; anchors.fill: parent }
            }
            IconButton { objectName: "editAvatar"; anchors { right: parent.right; bottom: parent.bottom; margins: -12 } kind: "gold"; icon: "user" }
        }
        Column {
            anchors { left: avatar.right; leftMargin: 40; right: parent.right; rightMargin: 32; top: parent.top; topMargin: 44 }
            spacing: 12

            Row {
                width: parent.width
                spacing: 16

                Label { objectName: "playerName"; width: parent.width - edit.width - 16; height: 104; horizontalAlignment: Text.AlignLeft; size: Theme.fontLarge; bold: true }
                IconButton { id: edit; objectName: "editName"; kind: "lapis"; icon: "edit" }
            }
            Label { objectName: "playerId"; width: parent.width; horizontalAlignment: Text.AlignLeft; size: Theme.fontSmall; color: Theme.faint; LayoutMirroring.enabled: false }
            Pill { objectName: "playerLevel"; height: 64; icon: "items/xp"; textColor: Theme.goldLight }
        }
        Row {
            anchors { left: parent.left; leftMargin: 40; bottom: parent.bottom; bottomMargin: 36 }
            spacing: Theme.gap

            Pill {
                objectName: "playerCoin"
                height: 76
                icon: "items/coin"
                textColor: Theme.goldLight

                Tappable { objectName: "coinShop"; anchors.fill: parent }
            }
            Pill {
                objectName: "playerTicket"
                height: 76
                icon: "items/ticket"
                textColor: Theme.goldLight

                Tappable { objectName: "ticketShop"; anchors.fill: parent }
            }
        }
    }
    Button {
        id: addFriend
        objectName: "sendBuddyRequest"
        anchors { top: head.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 600
        visible: false
        icon: "add_user"
        text: qsTrId("profile/add_friend")
    }
    Tabs {
        id: tabs
        anchors { top: addFriend.visible ? addFriend.bottom : head.bottom; topMargin: Theme.gap + 16; horizontalCenter: parent.horizontalCenter }

        Tab { objectName: "allTab"; text: qsTrId("profile/all_games"); checked: true }
        Tab { objectName: "leaguesTab"; text: qsTrId("profile/by_league") }
    }
    Panel {
        id: pages
        anchors { top: tabs.bottom; topMargin: Theme.gap; bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: 984

        Flickable {
            objectName: "allPage"
            anchors { fill: parent; margins: 16 }
            contentHeight: stats.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: stats
                width: parent.width

                Stat { objectName: "totalCount"; icon: "cards"; caption: qsTrId("profile/games") }
                Stat { objectName: "winCount"; icon: "trophy"; caption: qsTrId("profile/wins") }
                Stat { objectName: "lossCount"; icon: "close"; caption: qsTrId("profile/losses") }
                Stat { objectName: "korvelsMade"; icon: "crown"; caption: qsTrId("profile/korvels_made") }
                Stat { objectName: "korvelsSuffered"; icon: "flag"; caption: qsTrId("profile/korvels_suffered") }
                Stat { objectName: "handsAsHakem"; icon: "star"; caption: qsTrId("profile/hands_as_hakem") }
                Stat { objectName: "trumpCuts"; icon: "joker"; caption: qsTrId("profile/trump_cuts") }
            }
        }
        Item {
            objectName: "leaguesPage"
            anchors { fill: parent; margins: 16 }
            visible: false

            LeagueRow { id: header; heading: true; width: parent.width }
            ScrollView {
                objectName: "leagueRows"
                anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
                spacing: 8
            }
        }
        Item {
            objectName: "statisticsLock"
            readonly property bool covers: true
            anchors.fill: parent
            visible: false

            Blocker {}
            // Opaque: the figures are filled beneath, and a see-through cover would show them, and run its words
            // over their rows.
            Plate { anchors.fill: parent; radius: Theme.radius; color: Theme.panelBottom }
            Column {
                anchors.centerIn: parent
                width: parent.width - 96
                spacing: Theme.gap

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 160; height: 160; source: "items/vip" }
                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 72; color: Theme.goldLight }
                Label { width: parent.width; wrap: true; text: qsTrId("profile/vip_only") }
            }
        }
    }
    RenameDialog {}
    NotEnoughDialog {}
    Plate { objectName: "flash"; anchors.fill: parent; radius: 0; color: Theme.white; visible: false }
}
