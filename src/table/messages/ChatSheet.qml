// The frame of the three panels. It leaves the seats and the hand in reach, since the match goes on behind it.
import QtQuick
import Korvel
import Kit

Dialog {
    LayoutMirroring.enabled: Stage.rightToLeft
    LayoutMirroring.childrenInherit: true
    closable: true
    dimmed: false
    modal: false
    frameWidth: 980
    padding: 40
    spacing: 20
    // The lower edge lies just above the hand.
    offset: height / 2 - 590 - frame.height / 2
}
