// The bids. It lies between the side seats and the hand, because a bidder needs to see both.
pragma ComponentBehavior: Bound
import QtQuick
import Kit
import ".."

Frame {
    id: dialog
    objectName: "biddingDialog"

    property int bidCount: 0
    readonly property bool covers: true  // the table, by design
    readonly property int columns: 7

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 556 }
    width: 1020
    height: column.height + 62
    radius: 44
    shadow: 20
    visible: false

    Blocker {}
    Column {
        id: column
        x: 28
        y: 30
        width: parent.width - 56
        spacing: 12

        Item {
            width: parent.width
            height: 64

            Heading { id: heading; anchors { left: parent.left; leftMargin: 12 } height: parent.height; size: Theme.fontBody; text: qsTrId("gameplay/your_bid") }
            TimeBar {
                objectName: "clock"
                anchors { left: heading.right; leftMargin: 32; right: parent.right; verticalCenter: parent.verticalCenter }
            }
        }
        Repeater {
            model: Math.ceil(dialog.bidCount / dialog.columns)

            Row {
                id: row

                required property int index
                readonly property int first: index * dialog.columns

                LayoutMirroring.enabled: false  // Numbers rise to the right in Persian too.
                x: (column.width - width) / 2
                spacing: 10

                Repeater {
                    model: Math.min(dialog.columns, dialog.bidCount - row.first)

                    ScoreReadingButton {
                        required property int index

                        text: 100 + 5 * (row.first + index)
                    }
                }
            }
        }
        Row {
            LayoutMirroring.enabled: false  // The table never mirrors: Pass keeps its side in Persian too.
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 8
            spacing: 20

            Button {
                objectName: "pass"
                width: 540
                height: 112
                size: Theme.fontLarge
                kind: "red"
                disabledKind: "grey"
                textColor: enabled ? Theme.bidText : Theme.passTextOff
                text: qsTrId("gameplay/gameplay_score_reading_pass_button_title")
            }
            Button { objectName: "korvel"; width: 320; height: 112; size: Theme.fontBody; icon: "crown"; text: qsTrId("gameplay/gameplay_score_reading_panel_korvel_button_title") }
        }
    }
}
