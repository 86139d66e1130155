// The VIP dialog, kept across scenes: the player's VIP state with the time left, what VIP brings, and the packs.
import QtQuick
import Korvel
import Kit

Item {
    anchors.fill: parent

    component Perk: Row {
        id: perk

        property alias icon: perkIcon.icon
        property string text
        property string labelName

        width: parent.width
        height: 64
        spacing: 16

        Pill { id: perkIcon; width: 64; height: 64; kind: "flat" }
        Label { objectName: perk.labelName; text: perk.text; width: parent.width - 80; height: 64; horizontalAlignment: Text.AlignLeft; size: Theme.fontSmall }
    }
    component Pack: Button {
        width: 300
        height: 190
        visible: false
        kind: "lapis"

        Label { objectName: "title"; anchors { top: parent.top; topMargin: 18; left: parent.left; right: parent.right; margins: 12 } height: 56; size: Theme.fontSmall; color: Theme.goldLight }
    }

    Dialog {
        objectName: "vipDialog"
        title: qsTrId("vip/title")
        closable: true

        Emblem { source: "items/vip" }
        Label { objectName: "status"; width: parent.width; wrap: true }
        Label { objectName: "remainingTitle"; width: parent.width; size: Theme.fontSmall; color: Theme.muted }
        Label { objectName: "remaining"; width: parent.width; color: Theme.goldLight }
        ProgressBar { objectName: "fill"; width: parent.width; height: 36; kind: "gold" }
        Perk { objectName: "gameRewardRow"; icon: "items/coin"; labelName: "gameReward" }
        Perk { objectName: "shopRewardRow"; icon: "items/coin"; labelName: "shopReward" }
        Perk { objectName: "friendGameRow"; icon: "friends"; text: qsTrId("vip/friend_game") }
        Perk { objectName: "jokerRow"; icon: "joker"; text: qsTrId("vip/joker") }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            Pack { objectName: "sub0"; Label { objectName: "cost"; y: 120; width: parent.width; height: 56; size: Theme.fontSmall } }
            Pack { objectName: "sub1"; Label { objectName: "cost"; y: 120; width: parent.width; height: 56; size: Theme.fontSmall } }
            Pack { objectName: "sub2"; Label { objectName: "cost"; y: 120; width: parent.width; height: 56; size: Theme.fontSmall } }
        }
    }
}
