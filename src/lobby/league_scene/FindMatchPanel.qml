// The search for a match: the opponents above, the player's team below, and between them the countdown.
import QtQuick
import Korvel
import Kit

Screen {
    id: panel

    property bool found: false

    component Team: Plate {
        default property alias seats: row.data

        anchors.horizontalCenter: parent.horizontalCenter
        width: 984
        height: 480
        radius: 48
        borderWidth: 3
        shadow: 16
        data: Row { id: row; anchors.centerIn: parent; spacing: 56 }
    }

    visible: false

    Item {
        anchors.centerIn: parent
        width: parent.width
        height: 1800

        Heading { objectName: "leagueName"; width: parent.width; height: 110; size: Theme.fontHuge }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            height: 100
            spacing: 20

            Label { height: parent.height; size: Theme.fontLarge; color: Theme.muted; text: qsTrId("league/prize") }
            Picture { y: 10; width: 80; height: 80; source: "items/coin" }
            Heading { objectName: "prize"; height: parent.height; size: Theme.fontBanner; color: Theme.text }
        }
        Team {
            y: 280
            color: Theme.rivalTop
            endColor: Theme.rivalBottom
            borderColor: Theme.rivalEdge

            SearchSeat { objectName: "opponent1"; ringColor: Theme.red; firstFace: 8 }
            SearchSeat { objectName: "opponent2"; ringColor: Theme.red; firstFace: 17 }
        }
        Team {
            y: 1100
            color: Theme.allyTop
            endColor: Theme.allyBottom
            borderColor: Theme.allyEdge

            SearchSeat { objectName: "me"; ringColor: Theme.turquoise }
            SearchSeat { objectName: "partner"; ringColor: Theme.turquoise; firstFace: 26 }
        }
        Item {
            x: parent.width / 2
            y: 930

            Divider { anchors.centerIn: parent; width: 900 }
            Picture { anchors.centerIn: parent; width: 620; height: 620; visible: panel.found; source: "ornaments/glow"; tint: Theme.gold; opacity: 0.6 }
            Picture { anchors.centerIn: parent; width: 320; height: 320; source: "ornaments/medallion" }
            Spinner { anchors.centerIn: parent; size: 150; visible: !panel.found }
            Heading { objectName: "versus"; anchors.centerIn: parent; size: Theme.fontDisplay; text: qsTrId("league/versus") }
            Heading { objectName: "countdown"; anchors.centerIn: parent; size: Theme.fontGiant }
        }
        Label {
            y: 1650
            width: parent.width
            height: 90
            size: Theme.fontLarge
            bold: panel.found
            color: panel.found ? Theme.good : Theme.text
            text: panel.found ? qsTrId("league/found") : qsTrId("league/searching")
        }
    }
}
