// A bar filled from its start to `fill`, 0 to 1.
import QtQuick
import Korvel

Item {
    id: bar

    property real fill: 0
    property string kind: "turquoise"
    property alias text: label.text

    implicitWidth: 600
    implicitHeight: 28

    Panel { anchors.fill: parent; radius: height / 2; sunken: true }
    Plate {
        anchors { fill: parent; margins: bar.height >= 24 ? 4 : 0 }
        radius: height / 2
        color: Theme.kinds[bar.kind].top
        endColor: Theme.kinds[bar.kind].bottom
        fill: bar.fill
        fillReversed: LayoutMirroring.enabled
    }
    Plate {
        anchors.centerIn: parent
        visible: label.text !== ""
        width: label.contentWidth + bar.height * 0.6
        height: bar.height * 0.74
        color: Theme.well
    }
    Label {
        id: label
        anchors.fill: parent
        size: bar.height * 0.58
        bold: true
    }
}
