// One pack of the shop: its picture, what it holds, a bonus ribbon, the VIP time it brings and its price.
import QtQuick
import Korvel
import Kit

Tappable {
    id: tile

    width: 480
    height: 430

    Panel { anchors.fill: parent; radius: 28; sunken: true; borderColor: tile.pressed ? Theme.gold : Theme.line }
    Label {
        objectName: "name"
        anchors { top: parent.top; topMargin: 14; left: parent.left; right: parent.right; margins: 16 }
        height: 60
        size: Theme.fontSmall
    }
    Picture { objectName: "image"; anchors { top: parent.top; topMargin: 78; horizontalCenter: parent.horizontalCenter } width: 130; height: 130; source: "menu/coins" }
    Row {
        anchors { top: parent.top; topMargin: 212; horizontalCenter: parent.horizontalCenter }
        height: 60
        spacing: 10

        Picture { objectName: "coinIcon"; width: 52; height: 52; anchors.verticalCenter: parent.verticalCenter; source: "items/coin" }
        Label { objectName: "amount"; height: 60; size: Theme.fontBody; color: Theme.goldLight }
    }
    Label {
        objectName: "duration"
        anchors { top: parent.top; topMargin: 212; horizontalCenter: parent.horizontalCenter }
        height: 60
        color: Theme.goldLight
        visible: false
    }
    Pill {
        objectName: "price"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        width: Math.min(implicitWidth, parent.width - 32)
        height: 84
        size: Theme.fontSmall
    }
    Pill {
        objectName: "bonus"
        anchors { top: parent.top; right: parent.right; topMargin: 70; rightMargin: 10 }
        height: 56
        padding: 8
        size: Theme.fontTiny
        kind: "red"
        visible: false
    }
    // Between what the pack holds and its price: beside the picture, a long "VIP days" would run over it.
    Pill {
        objectName: "vipPanel"
        anchors { top: parent.top; topMargin: 272; horizontalCenter: parent.horizontalCenter }
        height: 52
        padding: 8
        size: Theme.fontTiny
        icon: "items/vip"
        kind: "flat"
        visible: false
    }
}
