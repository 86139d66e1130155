// The tarvo, both teams' points in this hand and in the match, and the prize.
import QtQuick
import Korvel
import Kit
import "."

Plate {
    id: box

    property real entered: 0
    property bool watched: false

    component TeamRow: Item {
        property int team
        property alias caption: caption.text
        property alias pointsName: points.objectName

        x: 136
        y: 10 + 70 * team
        width: 264
        height: 70

        Label {
            id: caption
            objectName: "teamName" + parent.team
            width: 80
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            size: Theme.fontTiny
            bold: true
            color: Teams.colors[parent.team]
        }
        Label {
            id: points

            property real flash: 0

            x: 84
            width: parent.width - x
            height: parent.height
            horizontalAlignment: Text.AlignRight
            transformOrigin: Item.Right
            size: Theme.fontMedium
            bold: true
            text: "0"
            color: Teams.flashed(flash)
        }
    }

    width: 418
    height: 160
    visible: entered > 0
    transform: Translate { x: (box.entered - 1) * 460 }
    radius: 34
    color: Theme.kinds.night.top
    endColor: Theme.kinds.night.bottom
    borderColor: Theme.goldEdge
    borderWidth: 2

    Plate { anchors.fill: tarvo; radius: width / 2; color: Theme.well; borderColor: Theme.line; borderWidth: 2 }
    Label { anchors { fill: tarvo; margins: 8 } visible: !tarvo.visible; size: Theme.fontTiny; color: Theme.muted; text: qsTrId("gameplay/tarvo") }
    Picture { id: tarvo; objectName: "tarvo"; x: 14; y: 24; width: 112; height: 112; visible: false }

    TeamRow { team: 0; pointsName: "mainTeamScore"; caption: box.watched ? qsTrId("gameplay/team_a") : qsTrId("gameplay/us") }
    Rectangle { x: 136; y: 79; width: 264; height: 2; color: Theme.line }
    TeamRow { team: 1; pointsName: "otherTeamScore"; caption: box.watched ? qsTrId("gameplay/team_b") : qsTrId("gameplay/them") }

    Row {
        y: parent.height + 10
        spacing: 8

        Pill { objectName: "prize"; width: Math.min(implicitWidth, 170); height: 52; padding: 12; size: Theme.fontTiny; icon: "items/coin"; textColor: Theme.goldLight }
        Pill {
            objectName: "totals"
            width: totals.width + 32
            height: 52
            visible: false

            Row {
                id: totals
                anchors.centerIn: parent
                spacing: 8

                Icon { y: 12; name: "flag"; size: 28; color: Theme.muted }
                Label { objectName: "team0"; height: 52; size: Theme.fontTiny; bold: true; color: Teams.colors[0] }
                Label { height: 52; size: Theme.fontTiny; color: Theme.muted; text: ":" }
                Label { objectName: "team1"; height: 52; size: Theme.fontTiny; bold: true; color: Teams.colors[1] }
            }
        }
    }
}
