// A passing notice near the foot of the window. It takes no taps.
import QtQuick
import Korvel

Plate {
    property alias text: label.text

    x: ((parent?.width ?? 0) - width) / 2
    y: (parent?.height ?? 0) - height - 280
    width: label.contentWidth + 96
    height: label.height + 52
    radius: 44
    color: Theme.kinds.ivory.top
    endColor: Theme.kinds.ivory.bottom
    borderColor: Theme.gold
    borderWidth: 3
    shadow: 24

    Label { id: label; anchors.centerIn: parent; width: 840; wrap: true; maximumLineCount: 5; size: Theme.fontSmall; color: Theme.ink }
}
