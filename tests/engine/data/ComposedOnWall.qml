import QtQuick
import Korvel

Rectangle {
    anchors.fill: parent
    color: "blue"

    // At 0.5 pixels a unit the wall, set down on whole pixels, stops a row short of the bottom.
    Composite {
        x: 340
        y: 760
        width: 400
        height: 401

        Backdrop { objectName: "wall"; y: -1.5; width: 400; height: 402.5; color: "white"; edgeColor: "white"; pattern: 0 }
        Picture { objectName: "over"; x: 100; y: 100; width: 200; height: 200; opacity: 0.5 }
    }
}
