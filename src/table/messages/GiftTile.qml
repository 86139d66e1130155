// A gift over its price. A greyed one still takes taps, so that the player can be told why it will not do.
import QtQuick
import Korvel
import Kit

Tappable {
    id: tile

    property alias source: giftImage.source
    property alias text: giftPrice.text
    property bool greyed: false

    width: 154
    height: 196
    opacity: greyed ? 0.55 : 1

    Panel { anchors.fill: parent; radius: 24; sunken: true; borderColor: tile.pressed ? Theme.gold : Theme.line }
    Picture { id: giftImage; x: 17; y: 12; width: 120; height: 120; dim: tile.greyed ? 0.5 : 0 }
    Pill {
        id: giftPrice
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: Math.min(implicitWidth, parent.width)
        height: 52
        padding: 6
        size: Theme.fontTiny
        kind: "flat"
        icon: "items/coin"
    }
}
