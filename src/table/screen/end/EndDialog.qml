// How the match ended, with the team of seats 0 and 2 on top.
import QtQuick
import Korvel
import Kit

Dialog {
    id: dialog
    objectName: "endDialog"

    property bool won: false
    property color cupColor: Theme.white
    property color glowColor: Theme.white

    z: 1
    frameWidth: 980
    padding: 48
    spacing: 24
    offset: won ? 130 : 0

    Item {
        width: parent.width
        height: 116

        Item {
            objectName: "cup"
            x: parent.width / 2
            y: -270
            visible: dialog.won

            Picture { anchors.centerIn: parent; width: 640; height: 640; source: "particles/glow"; tint: dialog.glowColor; opacity: 0.7 }
            Picture { anchors.centerIn: parent; width: 320; height: 320; source: "items/trophy-silver"; tint: Qt.hsva(dialog.cupColor.hsvHue, Math.min(1, dialog.cupColor.hsvSaturation * 1.15), 1) }
        }
        Plate {
            anchors.fill: parent
            radius: 32
            color: dialog.won ? Theme.winTop : Theme.kinds.red.top
            endColor: dialog.won ? Theme.winBottom : Theme.kinds.red.bottom
            gloss: 0.45

            Label { objectName: "headline"; anchors { fill: parent; margins: 12 } size: Theme.fontHeadline; bold: true }
        }
    }
    Label { objectName: "description"; width: parent.width; size: Theme.fontSmall; color: Theme.muted }
    TeamBox { objectName: "team0"; winner: dialog.won }
    TeamBox { objectName: "team1"; winner: !dialog.won }
    Button {
        objectName: "freeCoinVideo"
        property bool spent: false
        width: parent.width
        visible: false
        icon: spent ? "check" : "video"
    }
    ButtonRow {
        Button { objectName: "showScores"; kind: "lapis"; icon: "score"; text: qsTrId("gameplay/scores") }
        Button { objectName: "mainMenu"; icon: "home"; text: qsTrId("gameplay/main_menu") }
    }

    Item {
        objectName: "confetti"
        parent: dialog
        x: dialog.width / 2
        property color tint0: Theme.gold
        property color tint1: Theme.turquoise
        property color tint2: Theme.ivory
        property color tint3: Theme.coral
    }
}
