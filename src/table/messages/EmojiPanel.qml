import QtQuick
import Kit

ChatSheet {
    objectName: "emojiPanel"

    Item {
        width: parent.width
        height: 3 * width / 8 + 60

        ScrollView {
            objectName: "emojis"
            anchors.fill: parent
            columns: 8
            spacing: 0
        }
        Offer {
            objectName: "offer"

            Label { objectName: "rentTime"; width: parent.width; bold: true }
            Button { objectName: "rent"; anchors.horizontalCenter: parent.horizontalCenter; icon: "items/coin" }
        }
    }
    Pill { objectName: "rentLeft"; anchors.horizontalCenter: parent.horizontalCenter; icon: "clock"; height: 60 }
}
