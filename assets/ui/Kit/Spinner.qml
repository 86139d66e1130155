// A star that turns while something is awaited.
import QtQuick
import Korvel

Item {
    id: spinner

    property real size: 144

    width: size
    height: size

    Picture { anchors { fill: parent; margins: spinner.width * 0.2 } source: "ornaments/star" }
    Picture {
        anchors.fill: parent
        source: "ornaments/orbit"

        NumberAnimation on rotation {
            running: spinner.visible && Theme.animated
            from: 0
            to: 360
            duration: 1300
            loops: Animation.Infinite
        }
    }
}
