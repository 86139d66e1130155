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
    Label { id: label; anchors.fill: parent; size: bar.height * 0.64; bold: true }
    Plate {
        id: glaze
        anchors { fill: parent; margins: bar.height >= 24 ? 4 : 0 }
        radius: height / 2
        color: Theme.kinds[bar.kind].top
        endColor: Theme.kinds[bar.kind].bottom
        fill: bar.fill
        fillReversed: LayoutMirroring.enabled
    }
    // The fill covers the light text, and shows it in dark instead.
    Item {
        readonly property bool wipes: true  // It cuts the text on purpose.

        anchors.left: glaze.left
        visible: label.text !== ""
        width: glaze.width * bar.fill
        height: bar.height
        clip: true

        Label {
            anchors { left: parent.left; leftMargin: -glaze.anchors.margins }
            width: bar.width
            height: bar.height
            text: label.text
            size: label.size
            bold: true
            color: Theme.ink
        }
    }
}
