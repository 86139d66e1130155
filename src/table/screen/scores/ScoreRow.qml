// One finished hand. A plan of the four seats shows who was hakem, on that team's side of the bid.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit

Plate {
    id: row

    property bool newest: false
    property real entered: 1
    property int hakemSeat: -1
    readonly property color blue: Theme.sheetInk
    readonly property color blue_alpha: Qt.alpha(blue, 148 / 255)
    readonly property color gray: Theme.sheetMark
    readonly property color ink: newest ? blue : Theme.white

    component Team: Item {
        width: 220
        height: row.height

        Label { objectName: "result"; y: 10; width: parent.width; height: 72; size: Theme.fontLarge; bold: true; color: row.ink }
        Label { objectName: "points"; y: 82; width: parent.width; height: 46; size: Theme.fontTiny; color: row.ink }
    }

    width: parent.width
    height: 140
    radius: 26
    opacity: entered
    transform: Translate { x: (1 - row.entered) * row.width / 2 }
    color: newest ? Theme.kinds.ivory.top : Theme.sheetRow
    endColor: newest ? Theme.kinds.ivory.bottom : color

    Label { objectName: "number"; x: 12; width: 56; height: parent.height; size: Theme.fontTiny; bold: true; color: row.ink }
    Team { objectName: "other"; x: 76 }
    Team { objectName: "main"; x: parent.width - width - 76 }

    Label { objectName: "bid"; x: (parent.width - width) / 2; y: 14; width: 110; height: 68; size: Theme.fontBody; bold: true; color: row.ink }
    Label { objectName: "outcome"; x: (parent.width - width) / 2; y: 86; width: 320; height: 42; size: Theme.fontTiny; color: row.ink }
    Item {
        objectName: "hakem"
        x: parent.width / 2 + (row.hakemSeat % 2 === 0 ? 104 : -104)
        y: 45
        visible: row.hakemSeat >= 0

        Repeater {
            model: 4

            Item {
                id: mark

                required property int index

                x: [0, 28, 0, -28][index]
                y: [22, 0, -22, 0][index]

                Icon { id: hakemIcon; anchors.centerIn: parent; visible: mark.index === row.hakemSeat; name: "crown"; size: 40; color: row.ink }
                Plate { anchors.centerIn: parent; width: 14; height: 14; radius: 7; visible: !hakemIcon.visible; color: row.newest ? row.blue_alpha : row.gray }
            }
        }
    }
}
