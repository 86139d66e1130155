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
    // Outlined, so that it reads on the city as well as on the sky.
    Label { id: label; anchors.bottom: parent.bottom; width: parent.width; height: 52; size: Theme.fontTiny; bold: true; style: Text.Outline; styleColor: Theme.night }
}
