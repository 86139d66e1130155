import QtQuick
import Kit

ChatSheet {
    objectName: "messagePanel"

    Panel {
        width: parent.width
        height: 112
        sunken: true

        // Four tabs share the width; a fifth peeps in to show that the row scrolls.
        ScrollView {
            id: strip
            anchors { fill: parent; margins: 8 }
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
        height: 4 * 96 + 3 * 12

        ScrollView { objectName: "messages"; anchors.fill: parent; columns: 2; spacing: 12 }
        Label {
            objectName: "empty"
            anchors { fill: parent; margins: Theme.margin }
            wrap: true
            color: Theme.muted
            text: qsTrId("table_chat/no_messages")
        }
        Offer {
            objectName: "lock"

            Label { width: parent.width; bold: true; wrap: true; text: qsTrId("table_chat/pack_locked") }
            Button {
                objectName: "buyPack"
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "items/coin"

                Spinner { objectName: "waiting"; anchors.verticalCenter: parent.verticalCenter; x: parent.width - 100; size: 80 }
            }
        }
    }
}
