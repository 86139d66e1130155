import QtQuick
import Kit

ChatSheet {
    id: sheet
    objectName: "giftPanel"

    // It stands on the frame's edge, where it takes none of the room.
    Row {
        parent: sheet.frame
        anchors { left: parent.left; leftMargin: sheet.padding; bottom: parent.top; bottomMargin: 8 }
        spacing: 8

        Pill { objectName: "receiver"; width: Math.min(implicitWidth, 420); textColor: Theme.goldLight }
        Pill { objectName: "wallet"; icon: "items/coin" }
        Spinner { objectName: "waiting"; size: 64 }
    }
    Tabs {
        width: parent.width

        Tab { objectName: "giftPack1"; text: qsTrId("table_chat/gift_pack_1"); checked: true }
        Tab { objectName: "giftPack2"; text: qsTrId("table_chat/gift_pack_2") }
        Tab { objectName: "giftPack3"; text: qsTrId("table_chat/gift_pack_3") }
    }
    ScrollView { objectName: "gifts"; width: parent.width; height: 196; horizontal: true; spacing: 12 }
}
