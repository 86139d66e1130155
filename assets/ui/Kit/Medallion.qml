// An icon in a star with a caption below, for the main ways out of a menu.
import QtQuick
import Korvel

Tappable {
    id: medallion

    property alias text: label.text
    property alias icon: icon.name

    implicitWidth: 220
    implicitHeight: 196
    opacity: enabled ? 1 : 0.45

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: medallion.pressed ? 6 : 0
        width: height
        height: medallion.height - 56
        source: "ornaments/medallion"

        Icon { id: icon; anchors.centerIn: parent; size: parent.width * 0.42; color: Theme.goldLight }
    }
    Label { id: label; anchors.bottom: parent.bottom; width: parent.width; height: 52; size: Theme.fontTiny; bold: true }
}
