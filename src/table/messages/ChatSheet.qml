// The frame of the three panels. The match goes on behind it, so it keeps to the strip between the others' cards in the
// trick and the player's hand.
import QtQuick
import Korvel
import Kit

Dialog {
    readonly property real lowerEdge: height - 526
    readonly property real room: lowerEdge - (height / 2 + 80) - 2 * padding  // for its content, downwards

    LayoutMirroring.enabled: Stage.rightToLeft
    LayoutMirroring.childrenInherit: true
    compact: true
    closable: true
    dimmed: false
    modal: false
    frameWidth: 1020
    padding: 18
    spacing: 10
    offset: lowerEdge - (height + frame.height) / 2
}
