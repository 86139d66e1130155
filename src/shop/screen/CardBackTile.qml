// One card back of the shop: its picture and name, and the one button that its state gives: buy, fit, or the mark of
// the fitted one; while its picture loads, a progress bar in their place.
import QtQuick
import Korvel
import Kit

Item {
    id: tile

    width: 312
    height: 470

    Panel { anchors.fill: parent; radius: 26; sunken: true; borderColor: fitted.visible ? Theme.gold : Theme.line }
    Picture { objectName: "cardPack"; anchors { top: parent.top; topMargin: 18; horizontalCenter: parent.horizontalCenter } width: 170; height: 238 }
    Label { objectName: "name"; anchors { top: parent.top; topMargin: 266; left: parent.left; right: parent.right; margins: 12 } height: 56; size: Theme.fontSmall }
    Button { objectName: "buy"; anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter } width: 270; icon: "items/coin"; iconSize: 60; visible: false }
    Button { objectName: "fit"; anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter } width: 270; kind: "turquoise"; text: qsTrId("shop/fit"); visible: false }
    Pill { id: fitted; objectName: "fitted"; anchors { bottom: parent.bottom; bottomMargin: 22; horizontalCenter: parent.horizontalCenter } height: 84; kind: "flat"; icon: "check"; text: qsTrId("shop/fitted"); visible: false }
    ProgressBar { objectName: "progress"; anchors { bottom: parent.bottom; bottomMargin: 36; horizontalCenter: parent.horizontalCenter } width: 260; height: 48; visible: false }
}
