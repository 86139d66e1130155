// The points of one card or trick: a chip in flight, and the card's picture once it lies in the row.
import QtQuick
import Korvel
import Kit

Item {
    id: chip
    objectName: "chip"

    property int points: 5
    property alias picture: card.source
    property real settled: 0

    width: 66
    height: 92

    Picture { anchors.centerIn: parent; width: 104; height: 104; visible: chip.settled === 0; source: "table/chip-" + chip.points }
    Picture { id: card; anchors.fill: parent; visible: chip.settled > 0; scale: chip.settled }
    Pill {
        objectName: "value"
        x: (parent.width - width) / 2
        y: parent.height - 16
        width: 70
        height: 38
        visible: chip.settled > 0
        opacity: chip.settled
        padding: 4
        size: 28
        kind: "gold"
        text: "+" + chip.points
    }
}
