import QtQuick
import Korvel

Rectangle {
    anchors.fill: parent
    color: "black"

    Backdrop { objectName: "wall"; width: 300; height: 300 }
    Backdrop { objectName: "twin"; y: 320; width: 300; height: 300; visible: false }
    Backdrop { objectName: "seeThrough"; y: 640; width: 300; height: 300; color: "#80215292"; visible: false }
    Backdrop { objectName: "litLower"; y: 960; width: 300; height: 300; centerY: 0.3600001; visible: false }
    Plate { objectName: "plate"; x: 400; width: 300; height: 200; color: "#16345E"; gloss: 0.3 }
    Plate { objectName: "glossier"; x: 400; y: 320; width: 300; height: 200; color: "#16345E"; gloss: 0.3000001
            visible: false }
}
