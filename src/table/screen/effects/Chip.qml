// The points of one card or trick: a badge in flight, and the card's picture once it lies in the row.
import QtQuick
import Korvel
import Kit

Item {
    objectName: "chip"
    readonly property bool stacks: true  // over the cards, and the next chip
    width: 66
    height: 92

    Picture { objectName: "badge"; anchors.centerIn: parent; width: 104; height: 104 }
    Picture { objectName: "picture"; anchors.fill: parent; visible: false }
    Pill {
        objectName: "value"

        property real entered: 0

        x: (parent.width - width) / 2
        y: parent.height - 16 - height * (1 - entered)
        width: 70
        height: 38
        visible: entered > 0
        opacity: entered
        padding: 4
        size: Theme.fontTiny
        kind: "gold"
    }
}
