// The root of a scene: fills the stage with the tiled wall and takes the taps that nothing else wants.
import QtQuick
import Korvel

Item {
    property alias backdrop: backdrop

    anchors.fill: parent

    Backdrop { id: backdrop; anchors.fill: parent }
    Blocker {}
}
