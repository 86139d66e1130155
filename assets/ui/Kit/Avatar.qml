// A round portrait in a ring.
import QtQuick
import Korvel

Item {
    id: avatar

    property alias source: picture.source
    property alias dim: picture.dim
    property alias tint: picture.tint
    property real size: 128
    property color ringColor: Theme.gold

    width: size
    height: size

    Plate {
        anchors.fill: parent
        radius: width / 2
        color: Qt.lighter(avatar.ringColor, 1.3)
        endColor: Qt.darker(avatar.ringColor, 1.3)
        shadow: 10
    }
    Plate { anchors { fill: picture; margins: -2 } radius: width / 2; color: Theme.night }
    Picture {
        id: picture
        anchors { fill: parent; margins: Math.max(6, Math.round(avatar.width / 40) * 2) }
        fillMode: Picture.Crop
        radius: width / 2
    }
}
