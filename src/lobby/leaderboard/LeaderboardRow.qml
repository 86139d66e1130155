// One player of a ranking: medal or rank, portrait, name and level, score, and on the VIP list the rank's reward.
import QtQuick
import Korvel
import Kit

Tappable {
    id: row

    property bool odd: true  // the controller alternates the rows

    width: parent ? parent.width : 0
    implicitHeight: 148

    Plate {
        objectName: "background"
        anchors.fill: parent
        radius: 28
        shadow: 0
        color: row.pressed ? Theme.rowShade : row.odd ? Theme.rowTop : Theme.panelBottom
        endColor: row.odd ? Theme.rowShade : Theme.frameBottom
    }
    Item {
        id: place
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 112
        height: 112

        Label { objectName: "rank"; anchors.fill: parent; size: Theme.fontBody; bold: true; color: Theme.goldLight }
        Picture {
            objectName: "medal"
            anchors.fill: parent
            visible: false

            Label { objectName: "number"; anchors { fill: parent; topMargin: 14 } size: Theme.fontSmall; bold: true; color: Theme.ink }
        }
    }
    Avatar {
        objectName: "avatar"
        id: avatar
        anchors { left: place.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        size: 112
    }
    Column {
        anchors { left: avatar.right; leftMargin: 20; right: numbers.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 2

        Row {
            width: parent.width
            spacing: 10

            Picture { id: vipMark; objectName: "vip"; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; visible: false; source: "items/vip" }
            Label {
                objectName: "name"
                width: parent.width - (vipMark.visible ? 54 : 0)
                horizontalAlignment: Text.AlignLeft
                size: Theme.fontBody
                bold: true
            }
        }
        Row {
            spacing: 8

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 32; color: Theme.turquoise }
            Label { objectName: "level"; size: Theme.fontSmall; color: Theme.muted }
        }
    }
    Column {
        id: numbers
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        spacing: 2

        Row {
            anchors.right: parent.right
            spacing: 8

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "score"; size: 36; color: Theme.goldLight }
            Label { objectName: "score"; size: Theme.fontBody; bold: true }
        }
        Row {
            anchors.right: parent.right
            spacing: 8

            Picture { objectName: "rewardIcon"; anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; source: "items/coin"; visible: false }
            Label { objectName: "reward"; size: Theme.fontSmall; color: Theme.goldLight; visible: false }
        }
    }
}
