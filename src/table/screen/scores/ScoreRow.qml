// One finished hand. The hakem stands on his own team's side of the bid.
import QtQuick
import Korvel
import Kit

Plate {
    id: row

    property bool newest: false
    property bool hakemOnRight: false
    readonly property color strong: newest ? "#0C2038" : Theme.text
    readonly property color pale: newest ? "#4A5A74" : Theme.muted

    component Team: Item {
        width: 220
        height: row.height

        Label { objectName: "result"; y: 10; width: parent.width; height: 72; size: 52; bold: true; color: row.strong }
        Label { objectName: "points"; y: 82; width: parent.width; height: 46; size: 30; color: row.pale }
    }

    width: parent.width
    height: 140
    radius: 26
    color: newest ? Theme.kinds.ivory.top : "#26A9C8FF"
    endColor: newest ? Theme.kinds.ivory.bottom : color

    Label { objectName: "number"; x: 12; width: 56; height: parent.height; size: 32; bold: true; color: row.pale }
    Team { objectName: "other"; x: 76 }
    Team { objectName: "main"; x: parent.width - width - 76 }

    Label { objectName: "bid"; x: (parent.width - width) / 2; y: 14; width: 110; height: 68; size: 44; bold: true; color: row.strong }
    Label { objectName: "outcome"; x: (parent.width - width) / 2; y: 86; width: 320; height: 42; size: 30; color: row.pale }
    Avatar {
        objectName: "hakem"
        x: (parent.width - width) / 2 + (row.hakemOnRight ? 96 : -96)
        y: 24
        size: 58

        Picture { x: 9; y: -24; width: 40; height: 40; source: "table/crown" }
    }
}
