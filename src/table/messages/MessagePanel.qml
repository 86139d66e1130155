import QtQuick
import Kit

ChatSheet {
    id: sheet
    objectName: "messagePanel"

    Panel {
        id: header
        width: parent.width
        height: Theme.touch
        sunken: true

        // Four tabs share the width; a fifth peeps in to show that the row scrolls.
        ScrollView {
            id: strip
            anchors.fill: parent
            horizontal: true

            Row {
                objectName: "tabs"

                readonly property real tabWidth: strip.width / Math.max(1, Math.min(children.length, 4.4))

                function select(chosen) {
                    for (const tab of Array.from(children))
                        tab.checked = tab === chosen
                }

                height: strip.height
            }
        }
    }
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
