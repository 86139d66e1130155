// The frame of the three panels. The match goes on behind it, so it never hides the trick, the player's own card
// included, nor the player's seat. Where the screen leaves room it keeps above the hand too; on a short screen it lies
// over the top of the hand, which the player does not need while choosing what to say.
import QtQuick
import Korvel
import Kit

Dialog {
    // The player's card in the trick ends 200 below the middle (TableCards.qml); the close button and the pills stand
    // up to 80 above the frame.
    readonly property real highestTop: height / 2 + 216 + 80
    readonly property real handTop: height - 526
    readonly property real room: Math.max(handTop - highestTop, 354) - 2 * padding  // for its content, downwards
    readonly property real frameTop: Math.max(highestTop, handTop - frame.height)

    LayoutMirroring.enabled: Stage.rightToLeft
    LayoutMirroring.childrenInherit: true
    compact: true
    closable: true
    dimmed: false
    modal: false
    frameWidth: 1020
    padding: 18
    spacing: 10
    offset: frameTop + frame.height / 2 - height / 2
}
