// A dark band across the top of a screen, or with `atBottom` across its foot, trimmed with tiles on its inner edge.
import QtQuick
import Korvel

Plate {
    id: bar

    property bool atBottom: false

    y: atBottom && parent ? parent.height - height : 0
    width: parent?.width ?? 0
    implicitHeight: Theme.barHeight
    radius: 0
    color: atBottom ? Theme.barLight : Theme.barDark
    endColor: atBottom ? Theme.barDark : Theme.barLight

    Blocker {}
    Picture {
        y: bar.atBottom ? -height : bar.height
        width: bar.width
        height: 18
        rotation: bar.atBottom ? 180 : 0
        fillMode: Picture.Stretch
        source: "ornaments/trim"
    }
}
