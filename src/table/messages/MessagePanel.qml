import QtQuick
import Kit

ChatSheet {
    id: sheet
    objectName: "messagePanel"

    // Four tabs share the width; a fifth peeps in to show that the row scrolls.
    Tabs { id: header; objectName: "tabs"; width: parent.width; shown: 4.4 }
    Item {
        width: parent.width
        height: Math.min(sheet.room - header.height - sheet.spacing, 4 * 96 + 3 * 8)

        ScrollView { objectName: "messages"; anchors.fill: parent; columns: 2; spacing: 8 }
        Label {
            objectName: "empty"
            anchors { fill: parent; margins: Theme.margin }
            wrap: true
            color: Theme.muted
            text: qsTrId("table_chat/no_messages")
        }
        Offer {
            objectName: "lock"
            readonly property bool covers: true  // the rows that scroll beneath it
            caption.text: qsTrId("table_chat/pack_locked")

            Button {
                objectName: "buyPack"
                anchors.fill: parent
                icon: "items/coin"

                Spinner { objectName: "waiting"; anchors.verticalCenter: parent.verticalCenter; x: parent.width - 72; size: 64 }
            }
        }
    }
}
