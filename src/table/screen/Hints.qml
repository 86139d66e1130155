// Between the trick and the hand: what the table waits for, and why a card was refused.
import QtQuick
import Kit

Item {
    id: hints

    readonly property real line: height - 660

    Pill {
        id: hint
        objectName: "hint"

        property bool callsToAct: false
        property bool counting: false

        x: (parent.width - width) / 2
        y: hints.line - height / 2
        width: Math.min(implicitWidth, 760)
        height: 76
        visible: false
        size: Theme.fontSmall
        kind: callsToAct ? "gold" : "night"

        Pill { objectName: "hintTime"; x: (parent.width - width) / 2; y: -92; height: 80; visible: hint.counting; kind: "turquoise"; icon: "clock" }
    }
    Pill {
        objectName: "notAllowed"
        x: (parent.width - width) / 2
        y: hints.line - height / 2
        height: 84
        visible: false
        size: Theme.fontSmall
        kind: "red"
        icon: "block"
        text: qsTrId("gameplay/not_allowed")
    }
}
