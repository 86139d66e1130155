// Every finished hand. The team of seats 0 and 2 has the right-hand columns in both languages.
import QtQuick
import Kit
import ".."

Dialog {
    id: dialog
    objectName: "scoreTable"

    property int rowCount: 0
    property bool korvelShuffle: false

    function slideRound() {
        if (!Theme.animated)
            return
        slide.target = Array.from(rows.content).find(row => row.newest)
        slide.restart()
    }

    function getRound() {
        if (Theme.animated)
            swell.restart()
    }

    component Person: Column {
        property int seat

        objectName: "player" + seat
        width: 160

        Avatar { objectName: "avatar"; x: 28; size: 104; ringColor: Teams.colors[parent.seat % 2] }
        Label { objectName: "name"; width: parent.width; height: 48; size: Theme.fontTiny }
    }
    component Total: Label {
        width: 300
        height: parent.height
        size: Theme.fontHeadline
        bold: true
    }

    z: 2
    title: qsTrId("gameplay/scores")
    closable: true
    frameWidth: 1000
    padding: 48
    spacing: 20

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Pill { objectName: "league"; width: Math.min(implicitWidth, 330); height: 60; icon: "trophy" }
        Pill { objectName: "target"; height: 60; icon: "flag" }
        Pill { objectName: "shuffle"; width: Math.min(implicitWidth, 300); height: 60; kind: dialog.korvelShuffle ? "gold" : "night"; icon: dialog.korvelShuffle ? "cards" : "" }
    }
    Column {
        width: parent.width
        spacing: 12
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Item {
            width: parent.width
            height: 152

            Row { x: 26; Person { seat: 3 } Person { seat: 1 } }
            Label { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 200; height: 48; size: Theme.fontTiny; color: Theme.muted; text: qsTrId("gameplay/hakem_bid") }
            Row { x: parent.width - width - 26; Person { seat: 2 } Person { seat: 0 } }
        }
        Label { width: parent.width; height: 200; visible: dialog.rowCount === 0; color: Theme.muted; text: qsTrId("gameplay/no_hands_yet") }
        ScrollView {
            id: rows
            objectName: "rows"
            width: parent.width
            height: Math.min(dialog.rowCount, 5.4) * 150
            spacing: 10
        }
        NumberAnimation { id: slide; property: "entered"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
        Panel {
            width: parent.width
            height: 132
            sunken: true

            NumberAnimation { id: swell; targets: [otherTotal, mainTotal]; property: "scale"; from: 1.5; to: 1; duration: 300 }
            Total { id: otherTotal; objectName: "otherTotal"; x: 36; color: Teams.colors[1] }
            Label { objectName: "difference"; anchors.centerIn: parent; width: 260; size: Theme.fontTiny; color: Theme.muted }
            Total { id: mainTotal; objectName: "mainTotal"; x: parent.width - width - 36; color: Teams.colors[0] }
        }
    }
    TimeBar { objectName: "clock"; width: parent.width; visible: false }
}
