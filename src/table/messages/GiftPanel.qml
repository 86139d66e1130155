import QtQuick
import Kit

ChatSheet {
    objectName: "giftPanel"

    Item {
        width: parent.width
        height: 68

        Label {
            objectName: "receiver"
            anchors { left: parent.left; right: waiting.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignLeft
            bold: true
            color: Theme.gold
        }
        Spinner { id: waiting; objectName: "waiting"; anchors { right: wallet.left; rightMargin: 12 } size: 68 }
        Pill { id: wallet; objectName: "wallet"; anchors.right: parent.right; height: 68; icon: "items/coin" }
    }
    Tabs {
        width: parent.width

        Tab { objectName: "giftPack1"; text: qsTrId("table_chat/gift_pack_1"); checked: true }
        Tab { objectName: "giftPack2"; text: qsTrId("table_chat/gift_pack_2") }
        Tab { objectName: "giftPack3"; text: qsTrId("table_chat/gift_pack_3") }
    }
    ScrollView { objectName: "gifts"; width: parent.width; height: 200; horizontal: true; spacing: 12 }
}
