// The main menu's way back to the current special offer: its icon, and the time until it ends. It fills the slot that
// the menu keeps for it, which shows and hides with it.
import QtQuick
import Korvel
import Kit

Tappable {
    id: button

    objectName: "offerButton"
    implicitWidth: 220
    implicitHeight: 196

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.pressed ? 6 : 0
        width: height
        height: button.height - 56
        source: "ornaments/medallion"

        Picture { objectName: "icon"; anchors.centerIn: parent; width: parent.width * 0.62; height: width }
    }
    Pill {
        objectName: "timerBox"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 172
        height: 48
        kind: "red"

        Label { objectName: "timer"; anchors.fill: parent; size: Theme.fontTiny; bold: true; color: Theme.ivory }
    }
}
