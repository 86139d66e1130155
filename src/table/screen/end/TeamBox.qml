// One team in the end dialog: its players on either side of what it scored and won.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit

Plate {
    id: box

    property bool winner: false

    component Person: Item {
        y: 52
        width: 240

        Avatar { objectName: "avatar"; x: 42; size: 156; ringColor: box.winner ? Theme.gold : Theme.faint }
        Pill { objectName: "level"; x: 34; y: 112; height: 48; padding: 10; size: Theme.fontTiny; kind: "lapis" }
        Label { objectName: "name"; y: 168; width: parent.width; height: 56; size: Theme.fontSmall; bold: true }
    }

    width: parent.width
    height: 310
    radius: 36
    color: winner ? Theme.winnerTop : Theme.loserTop
    endColor: winner ? Theme.winnerBottom : Theme.loserBottom
    borderColor: Theme.gold
    borderWidth: winner ? 4 : 0
    gloss: 0.2
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Person { objectName: "left"; x: 12 }
    Person { objectName: "right"; x: parent.width - width - 12 }

    Column {
        anchors.centerIn: parent
        width: 380
        spacing: 6

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: box.winner
            spacing: 16

            Picture { y: 8; width: 40; height: 40; source: "ornaments/star" }
            Heading { objectName: "winner"; height: 56; size: Theme.fontSmall; text: qsTrId("gameplay/winner") }
            Picture { y: 8; width: 40; height: 40; source: "ornaments/star" }
        }
        Label { objectName: "total"; width: parent.width; height: 116; size: Theme.fontDisplay; bold: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Pill { objectName: "cupScore"; icon: "items/trophy" }
            Pill { objectName: "coins"; visible: box.winner; icon: "items/coin"; textColor: Theme.goldLight }
        }
    }
}
