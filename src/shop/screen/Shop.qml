// The shop: coin packs with the XP boosters below them, ticket packs and card backs, each on a tab, and the dialogs
// that tell how a purchase went.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit
import "../../lobby/top_bar"
import "../../lobby/main_menu"
import "../../social/invite"

Screen {
    id: scene

    component Page: ScrollView {
        anchors { top: note.visible ? note.bottom : tabs.bottom; topMargin: Theme.gap; bottom: parent.bottom; bottomMargin: Theme.gap }
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1000
        spacing: 24
        visible: false
    }
    component Packs: Grid { columns: 2; spacing: 24 }

    Tabs {
        id: tabs
        objectName: "tabs"
        anchors { top: bar.bottom; topMargin: Theme.gap + bar.reach; horizontalCenter: parent.horizontalCenter }

        Tab { id: coinTab; objectName: "coinTab"; text: qsTrId("shop/coins"); checked: true }
        Tab { id: ticketTab; objectName: "ticketTab"; text: qsTrId("shop/tickets") }
        Tab { id: cardPackTab; objectName: "cardPackTab"; text: qsTrId("shop/card_backs") }
    }
    Label {
        id: note
        objectName: "vipNote"
        anchors { top: tabs.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 984
        height: 64
        size: Theme.fontSmall
        color: Theme.goldLight
        visible: false
    }
    Page {
        objectName: "coinList"
        visible: coinTab.checked
        // Without the note the list rises to the tabs, and its first row keeps clear of them.
        topPadding: note.visible ? 0 : 35

        Packs { objectName: "coinPacks" }
        Heading { objectName: "xpTitle"; width: 1000; height: 90; text: qsTrId("shop/xp_title"); visible: false }
        Packs { objectName: "xpPacks" }
    }
    Page {
        objectName: "ticketList"
        visible: ticketTab.checked

        Packs { objectName: "ticketPacks" }
    }
    Page {
        objectName: "cardPackList"
        anchors.topMargin: Theme.gap
        visible: cardPackTab.checked

        Grid { objectName: "cardPacks"; columns: 3; spacing: 32 }
    }
    // Over the pages, so what the wallet spends falls across the tabs in sight.
    TopMenu { id: bar; hasBack: true }

    RewardDialog { objectName: "successDialog"; title: qsTrId("main_menu/purchase_success_title") }
    Dialog {
        objectName: "failDialog"
        title: qsTrId("shop/fail_title")
        closable: true

        Emblem { source: "menu/coins" }
        Label { width: parent.width; wrap: true; text: qsTrId("shop/fail_text") }
        Button { objectName: "ok"; width: parent.width; text: qsTrId("main_menu/got_it") }
    }
    Dialog {
        objectName: "alreadyHaveDialog"
        title: qsTrId("shop/xp_title")
        closable: true

        Emblem { source: "items/xp" }
        Label { width: parent.width; wrap: true; text: qsTrId("shop/xp_already") }
        Button { objectName: "ok"; width: parent.width; text: qsTrId("main_menu/got_it") }
    }
    Dialog {
        objectName: "confirmDialog"
        title: qsTrId("shop/card_back_buy_title")
        closable: true

        Emblem { source: "items/coin" }
        Label { width: parent.width; wrap: true; text: qsTrId("shop/card_back_buy_text") }
        Pill { objectName: "price"; anchors.horizontalCenter: parent.horizontalCenter; height: 84; icon: "items/coin" }
        ButtonRow {
            Button { objectName: "cancel"; kind: "lapis"; text: qsTrId("shop/cancel") }
            Button { objectName: "confirm"; text: qsTrId("shop/buy") }
        }
    }
    Dialog {
        objectName: "freeCoinPanel"
        title: qsTrId("shop/free_coin_title")
        closable: true

        Emblem { source: "menu/coins" }
        Label { objectName: "inviteDescription"; width: parent.width; wrap: true }
        Label { objectName: "inviteCode"; width: parent.width; size: Theme.fontHeadline; color: Theme.goldLight }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            Pill { objectName: "inviteCoinReward"; height: 72; icon: "items/coin" }
            Pill { objectName: "inviteVipReward"; height: 72; icon: "items/vip" }
        }
        Button { objectName: "video"; width: parent.width; icon: "video"; visible: false }
        Button { objectName: "share"; width: parent.width; icon: "share"; text: qsTrId("invite_user/share") }
    }
    ShareMenu { objectName: "shareMenu" }
    Item { objectName: "coinBurst"; anchors.centerIn: parent; property color sparkle: Theme.goldLight }
}
