import QtQuick
import Korvel

Rectangle {
    anchors.fill: parent
    color: "black"

    Picture { objectName: "picture"; x: 340; y: 760; width: 400; height: 400 }
    Picture { objectName: "twin"; width: 400; height: 400; visible: false }
    Picture { objectName: "offStage"; x: 2000; width: 300; height: 300 }
}
