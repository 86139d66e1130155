// A speech bubble whose tail points at the one who speaks. Its children lie on the body; with a `timer` running from 1
// down to 0 the edge winds away as a turn clock does, in the theme's timer colours.
import QtQuick
import Korvel

Item {
    id: bubble

    default property alias content: body.data
    property string side: "bottom"  // where the tail stands: "left", "right", "top", "bottom", or "" for none
    readonly property bool upright: side === "left" || side === "right"
    property real tailAt: (upright ? height : width) / 2  // its centre along that side, from the top or the left
    property real tailSize: 28
    property color color: Theme.ivory
    property color endColor: color
    property color borderColor: Theme.ivory
    property real borderWidth: 3
    property real radius: 28
    property real shadow: 8
    property real timer: -1  // the part of the turn left, or below 0 for no clock

    // A square on its corner, half under the body; it takes the edge's colour, so that the edge seems to run round it.
    Plate {
        x: (bubble.upright ? (bubble.side === "left" ? 0 : bubble.width) : bubble.tailAt) - width / 2
        y: (bubble.upright ? bubble.tailAt : (bubble.side === "top" ? 0 : bubble.height)) - height / 2
        width: bubble.tailSize
        height: bubble.tailSize
        visible: bubble.side !== ""
        radius: 4
        rotation: 45
        color: bubble.timer >= 0 ? clock.borderColor : bubble.borderColor
    }
    Plate {
        id: body
        anchors.fill: parent
        radius: bubble.radius
        color: bubble.color
        endColor: bubble.endColor
        borderColor: bubble.borderColor
        borderWidth: bubble.borderWidth
        shadow: bubble.shadow
    }
    Plate {
        id: clock
        anchors.fill: parent
        visible: bubble.timer >= 0
        radius: bubble.radius
        borderColor: Theme.timerColor(bubble.timer)
        borderWidth: Math.max(6, bubble.borderWidth)
        fill: Math.max(0, bubble.timer)
        fillMethod: Picture.Radial
    }
}
