import QtQuick
import Kit

ChatSheet {
    id: sheet
    objectName: "emojiPanel"

    Item {
        width: parent.width
        height: 3 * 106

        ScrollView { objectName: "emojis"; anchors.fill: parent; columns: 8; spacing: 0 }
        Offer {
            objectName: "offer"
            caption.objectName: "rentTime"
            passesTaps: true

            Button { objectName: "rent"; anchors.fill: parent; icon: "items/coin" }
        }
        Pill {
            objectName: "rentLeft"
            anchors { left: parent.left; bottom: parent.top; bottomMargin: sheet.padding + 8 }
            icon: "clock"
        }
    }
}
