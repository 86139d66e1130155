// The dialogs of an offer bought in the league scene, and the burst that carries its coins to the top bar.
import QtQuick
import Korvel
import Kit
import "../../lobby/main_menu"

Item {
    anchors.fill: parent

    RewardDialog { objectName: "offerPurchaseDialog"; title: qsTrId("shop/offer_success_title") }
    Dialog {
        objectName: "offerFailDialog"
        title: qsTrId("shop/fail_title")
        closable: true

        Emblem { source: "menu/coins" }
        Label { width: parent.width; wrap: true; text: qsTrId("shop/fail_text") }
        Button { objectName: "ok"; width: parent.width; text: qsTrId("main_menu/got_it") }
    }
    Item { objectName: "coinBurst"; anchors.centerIn: parent; property color sparkle: Theme.goldLight }
}
