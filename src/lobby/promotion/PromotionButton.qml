// The main menu's way to our other game: its icon, with a caption below.
import QtQuick
import Korvel
import Kit

Tappable {
    id: button

    objectName: "korvelPromotion"
    implicitWidth: 220
    implicitHeight: 196

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.pressed ? 6 : 0
        width: height
        height: button.height - 56
        source: "menu/promotion"
    }
    Label { anchors.bottom: parent.bottom; width: parent.width; height: 52; size: Theme.fontTiny; bold: true; style: Text.Outline; styleColor: Theme.night; text: qsTrId("main_menu/promotion") }
}
