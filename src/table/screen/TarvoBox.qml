// The tarvo, both teams' points in this hand, and the prize.
import QtQuick
import Korvel
import Kit
import "."

Plate {
    id: box

    property real entered: 0

    component TeamRow: Item {
        property int team
        property alias caption: caption.text
        property alias pointsName: points.objectName

        x: 144
        y: 10 + 70 * team
        width: 246
        height: 70

        Label {
            id: caption
            objectName: "teamName" + parent.team
            width: 74
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            size: 28
            bold: true
            color: Teams.colors[parent.team]
        }
        Label {
            id: points

            property real flash: 0

            x: 74
            width: parent.width - x
            height: parent.height
            horizontalAlignment: Text.AlignRight
            transformOrigin: Item.Right
            size: 46
            bold: true
            text: "0"
            color: Qt.tint("white", Qt.rgba(1, 0.92, 0.016, flash))
        }
    }

    width: 410
    height: 160
    visible: entered > 0
    transform: Translate { x: (box.entered - 1) * 460 }
    radius: 34
    color: Theme.kinds.night.top
    endColor: Theme.kinds.night.bottom
    borderColor: "#66E9B949"
    borderWidth: 2

    Plate { anchors.fill: tarvo; radius: width / 2; color: Theme.well; borderColor: Theme.line; borderWidth: 2 }
    Label { anchors { fill: tarvo; margins: 8 } visible: !tarvo.visible; size: 28; color: Theme.faint; text: qsTrId("gameplay/tarvo") }
    Picture { id: tarvo; objectName: "tarvo"; x: 16; y: 22; width: 116; height: 116; visible: false }

    TeamRow { team: 0; pointsName: "mainTeamScore"; caption: qsTrId("gameplay/us") }
    Rectangle { x: 144; y: 79; width: 246; height: 2; color: Theme.line }
    TeamRow { team: 1; pointsName: "otherTeamScore"; caption: qsTrId("gameplay/them") }

    Pill { objectName: "prize"; y: parent.height + 10; height: 52; size: 30; icon: "items/coin"; textColor: Theme.goldLight }
}
