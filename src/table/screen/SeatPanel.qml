// One seat, laid out around its avatar. What it bids and says appears on the side where there is room.
import QtQuick
import Korvel
import Kit
import "."

Item {
    id: panel

    property int seat
    property point centre
    property real entered: 0
    property bool shaded: false

    readonly property bool atBottom: seat === 0
    readonly property bool atSide: seat % 2 === 1
    readonly property int inward: seat === 1 ? -1 : 1
    readonly property real mid: width / 2

    x: centre.x - mid + (1 - entered) * [0, 320, 0, -320][seat]
    y: centre.y - mid + (1 - entered) * [320, 0, -360, 0][seat]
    width: 148
    height: 148
    visible: entered > 0

    Picture {
        anchors.centerIn: parent
        width: 320
        height: 320
        visible: ring.visible
        source: "particles/glow"
        tint: Theme.goldLight
        opacity: 0.75
    }
    Plate { anchors.fill: ring; visible: ring.visible; radius: width / 2; color: Theme.night }
    Plate {
        id: ring
        objectName: "turnRing"

        property real secondsLeft: 0
        readonly property bool urgent: Theme.urgent(fill)

        anchors { fill: parent; margins: -16 }
        visible: false
        radius: width / 2
        borderWidth: 13
        borderColor: Theme.timerColor(fill)
        fillMethod: Picture.Radial
    }
    Avatar { objectName: "avatar"; size: panel.width; ringColor: Teams.colors[panel.seat % 2]; dim: panel.shaded ? 0.3 : 0 }
    Picture {
        objectName: "crown"
        x: panel.mid - width / 2
        y: panel.atBottom ? -56 : -70
        width: 92
        height: 92
        visible: false
        source: "table/crown"
    }
    Picture { objectName: "vip"; x: panel.mid - panel.inward * 68 - 27; y: -6; width: 54; height: 54; visible: false; source: "items/vip" }
    Plate {
        objectName: "botMark"
        x: panel.mid - panel.inward * 68 - 30
        y: -6
        width: 60
        height: 60
        radius: 30
        visible: false
        color: Theme.lapisLight

        Icon { anchors.centerIn: parent; name: "robot"; size: 42 }
    }
    Pill {
        objectName: "level"
        x: panel.mid - panel.inward * 68 - width / 2
        y: 104
        height: 46
        padding: 10
        size: Theme.fontMicro
        kind: "lapis"
    }
    Pill {
        objectName: "secondsLeft"
        x: panel.mid + panel.inward * 74 - width / 2
        y: 100
        width: 64
        height: 56
        visible: ring.visible && ring.secondsLeft > 0
        padding: 4
        size: Theme.fontSmall
        kind: ring.urgent ? "red" : "gold"
        text: Math.ceil(ring.secondsLeft)
    }

    Column {
        x: panel.atBottom ? -44 - width : panel.mid - width / 2
        y: panel.atBottom ? panel.mid - height / 2 : panel.height + 10
        width: panel.atSide ? 208 : 260
        opacity: panel.atBottom && message.visible ? 0 : 1  // The player's own words take its place.
        spacing: 4

        Pill {
            objectName: "name"
            x: (parent.width - width) / (panel.atBottom ? 1 : 2)
            width: Math.min(parent.width, Math.max(140, implicitWidth))
            height: 54
            padding: 16
            size: Theme.fontTiny
            kind: ring.visible ? "gold" : "night"
        }
        Grid {
            x: (parent.width - width) / (panel.atBottom ? 1 : 2)
            columns: panel.atSide ? 1 : 2
            spacing: 4
            horizontalItemAlignment: Grid.AlignHCenter

            Pill { objectName: "coins"; height: 36; size: Theme.fontMicro; icon: "items/coin"; textColor: Theme.goldLight }
            Pill { objectName: "id"; height: 36; size: Theme.fontMicro; textColor: Theme.muted }
        }
    }

    IconButton {
        objectName: "gift"

        property string gift

        x: panel.mid + panel.inward * 134 - width / 2
        y: 8
        width: 76
        height: 76
        radius: 38
        visible: false
        kind: gift ? "flat" : "night"
        icon: gift || "gift"
        iconSize: gift ? 88 : 42
    }

    IconButton {
        objectName: "addFriend"
        x: panel.mid + panel.inward * 150 - width / 2
        y: 92
        width: 76
        height: 76
        radius: 38
        visible: false
        kind: "turquoise"
        icon: "add_user"
        iconSize: 42
    }

    Bubble {
        id: bubble
        objectName: "bidBubble"

        property real openness: 0
        property bool passed: false
        property bool leading: false
        readonly property var glaze: Theme.kinds[passed ? "disabled" : "lapis"]

        x: panel.mid + panel.inward * (110 + 84 * openness) - width / 2
        y: 8
        width: 172
        height: 88
        visible: openness > 0
        opacity: openness
        side: panel.inward > 0 ? "left" : "right"
        tailSize: 26
        color: glaze.top
        endColor: glaze.bottom
        borderColor: passed ? Theme.faint : leading ? Theme.gold : Theme.ivory
        borderWidth: leading ? 8 : 3
        timer: ring.visible ? ring.fill : -1  // whose bid the table waits for

        Label {
            objectName: "bid"

            property real flash: 0

            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            size: bubble.passed ? Theme.fontBody : Theme.fontBig
            bold: true
            color: Teams.flashed(flash)
        }
    }

    Picture { objectName: "emoji"; x: -8; y: -8; width: 164; height: 164; visible: false }

    Bubble {
        id: message
        objectName: "message"

        property alias text: words.text

        x: [-24 - width, panel.width + 20 - width, panel.mid - width / 2, -20][panel.seat]
        y: panel.atSide ? -56 - height : panel.atBottom ? panel.height + 8 - height : panel.height + 72
        width: Math.max(160, words.contentWidth + 48)
        height: words.height + 28
        visible: false
        // The tail points at the speaker.
        side: panel.atBottom ? "right" : panel.atSide ? "bottom" : "top"
        tailAt: panel.atBottom ? height - 44 : panel.mid - x
        radius: 30
        borderColor: Teams.colors[panel.seat % 2]
        borderWidth: 4
        shadow: 12

        Label { id: words; anchors.centerIn: parent; width: panel.atBottom ? 270 : panel.atSide ? 300 : 380; size: Theme.fontSmall; bold: true; wrap: true; maximumLineCount: 3; color: Theme.ink }
    }
}
