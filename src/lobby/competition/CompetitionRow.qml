// One place in the tournament's standings: rank or medal, portrait, name and level, score and reward.
import QtQuick
import Korvel
import Kit

Item {
    id: row

    property bool odd: true
    property int medal: 0  // 1 to 3, or none

    width: 984
    height: 148

    Plate { anchors.fill: parent; radius: Theme.radius; color: row.odd ? Theme.lapis : Theme.night; borderColor: Theme.line; borderWidth: 2 }
    Item {
        id: place
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: 104
        height: 120

        Picture { anchors.centerIn: parent; width: 84; height: 100; visible: row.medal > 0; source: row.medal > 0 ? "competition/medal" + row.medal : "" }
        Label { objectName: "rank"; anchors.fill: parent; visible: row.medal === 0; size: Theme.fontLarge; bold: true; color: Theme.gold }
    }
    Avatar { id: avatar; objectName: "avatar"; anchors { left: place.right; leftMargin: 12; verticalCenter: parent.verticalCenter } size: 112 }
    Column {
        anchors { left: avatar.right; leftMargin: 20; right: numbers.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 4

        Row {
            width: parent.width
            spacing: 10

            Picture { id: vip; objectName: "vip"; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; visible: false; source: "items/vip" }
            Label { objectName: "name"; width: parent.width - (vip.visible ? 54 : 0); horizontalAlignment: Text.AlignLeft; bold: true }
        }
        Row {
            spacing: 8

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 30; color: Theme.turquoise }
            Label { objectName: "level"; size: Theme.fontSmall; color: Theme.muted }
        }
    }
    Column {
        id: numbers
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        spacing: 4

        Label { objectName: "score"; anchors.right: parent.right; size: Theme.fontMedium; bold: true }
        Pill { objectName: "reward"; anchors.right: parent.right; icon: "coin"; size: Theme.fontTiny; visible: false }
    }
}
