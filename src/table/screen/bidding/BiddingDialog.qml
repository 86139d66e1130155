// The bids. It lies between the side seats and the hand, because a bidder needs to see both.
import QtQuick
import Korvel
import Kit
import ".."

Frame {
    id: dialog
    objectName: "biddingDialog"

    property int bidCount: 0
    readonly property int columns: 7

    component Bid: Button {
        id: bid

        property int team: -1  // that has made this bid

        objectName: "bid" + text
        width: 128
        height: 100
        radius: 24
        size: 46
        kind: "ivory"
        textColor: team >= 0 && !enabled ? Teams.colors[team] : glaze.text

        Plate { anchors.fill: parent; visible: bid.team >= 0; radius: 24; borderWidth: 5; borderColor: Teams.colors[Math.max(0, bid.team)] }
    }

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

            Heading { id: heading; anchors { left: parent.left; leftMargin: 12 } height: parent.height; size: 44; text: qsTrId("gameplay/your_bid") }
            TimeBar {
                objectName: "clock"
                anchors { left: heading.right; leftMargin: 32; right: parent.right; verticalCenter: parent.verticalCenter }
            }
        }
        Repeater {
            model: Math.ceil(dialog.bidCount / dialog.columns)

            Row {
                id: row

                readonly property int first: index * dialog.columns

                LayoutMirroring.enabled: false  // Numbers rise to the right in Persian too.
                x: (column.width - width) / 2
                spacing: 10

                Repeater {
                    model: Math.min(dialog.columns, dialog.bidCount - row.first)

                    Bid { text: 100 + 5 * (row.first + index) }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 8
            spacing: 20

            Button { objectName: "pass"; width: 540; height: 112; size: 52; kind: "red"; text: qsTrId("gameplay/gameplay_score_reading_pass_button_title") }
            Button { objectName: "korvel"; width: 320; height: 112; size: 44; icon: "crown"; text: qsTrId("gameplay/gameplay_score_reading_panel_korvel_button_title") }
        }
    }
}
