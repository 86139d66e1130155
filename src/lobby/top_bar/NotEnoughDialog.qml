// Says that the wallet is short of one currency.
import QtQuick
import Kit

Dialog {
    id: dialog

    property string currency: "coin"

    objectName: "notEnoughDialog"
    z: 1  // It may open over any other dialog of its scene.
    title: currency === "coin" ? qsTrId("main_menu/not_enough_coin_title") : qsTrId("main_menu/not_enough_ticket_title")
    closable: true

    Emblem { source: "items/" + dialog.currency }
    Label {
        width: parent.width
        wrap: true
        text: dialog.currency === "coin" ? qsTrId("main_menu/not_enough_coin") : qsTrId("main_menu/not_enough_ticket")
    }
    ButtonRow {
        Button { id: shop; objectName: "shop"; visible: false; icon: "shop"; text: qsTrId("main_menu/shop") }
        Button { objectName: "ok"; kind: shop.visible ? "lapis" : "gold"; text: qsTrId("main_menu/got_it") }
    }
}
