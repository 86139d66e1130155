// One league on its banner. The banner's emblem lies where reading begins, and the figures fill the rest.
import QtQuick
import Korvel
import Kit

Tappable {
    id: button

    property bool locked: false
    readonly property color accent: locked ? Theme.muted : Theme.goldLight

    width: 984
    height: 400

    Item {
        id: face
        objectName: "face"

        property real slide: 0

        y: slide + (button.pressed ? 8 : 0)
        width: parent.width
        height: parent.height
        visible: false
        onVisibleChanged: if (visible && Theme.animated) entrance.start()

        NumberAnimation { id: entrance; target: face; property: "slide"; from: 60; to: 0; duration: 260; easing.type: Easing.OutBack }

        Plate { anchors { fill: parent; margins: 4 } radius: 44; color: Theme.lapis; shadow: 20 }
        Picture { objectName: "background"; anchors.fill: parent; fillMode: Picture.Stretch; dim: button.pressed ? 0.15 : 0 }
        Pill {
            objectName: "unlock"
            anchors { horizontalCenter: parent.left; horizontalCenterOffset: 184; bottom: parent.bottom; bottomMargin: 36 }
            visible: button.locked
            width: 300
            size: Theme.fontTiny
            padding: 18
            icon: "lock"
        }
        Item {
            anchors { fill: parent; leftMargin: 364; rightMargin: 40; topMargin: 26; bottomMargin: 36 }

            Heading {
                id: name
                objectName: "name"
                width: parent.width
                height: 84
                size: Theme.fontTitle
                color: button.locked ? Theme.muted : Theme.text
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "rules"
                y: name.height
                width: parent.width
                height: 48
                size: Theme.fontSmall
                opacity: 0.85
                horizontalAlignment: Text.AlignLeft
            }
            Row {
                anchors.left: parent.left
                y: 138
                height: 96
                spacing: 16

                Label { height: parent.height; size: Theme.fontSmall; color: button.accent; text: qsTrId("league/prize") }
                Picture { y: 12; width: 72; height: 72; source: "items/coin"; dim: button.locked ? 0.35 : 0 }
                Heading { objectName: "prize"; height: parent.height; size: Theme.fontBanner; color: button.accent }
            }
            Row {
                anchors { left: parent.left; verticalCenter: entry.verticalCenter }
                spacing: 10

                Pill { objectName: "winXp"; width: 142; height: 60; padding: 14; icon: "items/xp" }
                Pill { objectName: "winScore"; width: 132; height: 60; padding: 14; icon: "items/trophy" }
            }
            Plate {
                id: entry

                readonly property var glaze: Theme.kinds[button.locked ? "disabled" : "gold"]

                anchors { right: parent.right; bottom: parent.bottom }
                width: 280
                height: 96
                radius: 28
                color: glaze.top
                endColor: glaze.bottom
                lip: 8
                lipColor: glaze.lip
                gloss: glaze.gloss
                shadow: 10

                Label {
                    objectName: "fee"
                    anchors { fill: parent; leftMargin: 16; rightMargin: 16; bottomMargin: entry.lip }
                    size: Theme.fontBody
                    bold: true
                    color: button.locked ? Theme.muted : entry.glaze.text
                }
            }
        }
    }
}
