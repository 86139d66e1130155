// The colours and sizes that every screen shares.
pragma Singleton
import QtQuick

QtObject {
    // Decoration runs on the wall clock, so it rests where nobody watches: pictures taken there are repeatable.
    readonly property bool animated: Qt.platform.pluginName !== "offscreen"

    readonly property color night: "#0B1B33"
    readonly property color lapis: "#16345E"
    readonly property color lapisLight: "#2A5694"
    readonly property color turquoise: "#2EC4B6"
    readonly property color gold: "#E9B949"
    readonly property color goldLight: "#FBE08E"
    readonly property color ivory: "#FBF6E9"
    readonly property color red: "#C8323C"
    readonly property color ink: "#1B2233"
    readonly property color felt: "#178068"
    readonly property color feltEdge: "#04261F"

    readonly property color text: ivory
    readonly property color muted: "#A9BCD9"
    readonly property color faint: "#6C82A6"
    readonly property color good: "#5FE0A8"
    readonly property color bad: "#FF8A8A"
    readonly property color well: "#99061226"
    readonly property color line: "#33A9C8FF"
    readonly property color scrim: "#B8040A16"
    readonly property color curtain: "#000000"  // behind a video, which takes the whole screen and hides it all
    readonly property color white: "#FFFFFF"
    readonly property color hollow: "#30000000"  // where a card will lie
    readonly property color goldEdge: "#66E9B949"
    readonly property color coral: "#FF6B73"
    // The trick number on each pack of card backs, by the pack's number from 1.
    readonly property var backNumbers: ["#FBF6E9", "#FFE9A8", "#FFFFFF", "#7A1F45", "#FFF3D6", "#FFE9A8", "#F7D774"]

    // The faces of the controls, from the top down to the bottom.
    readonly property color barLight: "#0F2545"
    readonly property color barDark: "#071225"
    readonly property color frameTop: "#1F477F"
    readonly property color frameBottom: "#10274A"
    readonly property color panelTop: "#214679"
    readonly property color panelBottom: "#173560"
    readonly property color rowTop: "#27508A"
    readonly property color rowShade: "#1B3C6C"
    readonly property color rowHighlight: "#1C6B7C"
    readonly property color rowHighlightShade: "#14495F"
    readonly property color field: "#C0061226"
    readonly property color fieldEdge: "#55A9C8FF"

    // The two sides of a match, as the search panel and the end of a match show them.
    readonly property color rivalTop: "#5C1F35"
    readonly property color rivalBottom: "#2E1630"
    readonly property color rivalEdge: "#80E8565C"
    readonly property color allyTop: "#0F3F55"
    readonly property color allyBottom: "#11626B"
    readonly property color allyEdge: "#802EC4B6"
    readonly property color winTop: "#2DB47C"
    readonly property color winBottom: "#157A52"
    readonly property color winnerTop: "#1C8560"
    readonly property color winnerBottom: "#0F5540"
    readonly property color loserTop: "#7C2B3C"
    readonly property color loserBottom: "#4E1B2C"

    // The table's: the teams' colours (seats 0 and 2 first), the flash of a number that has just changed, the bids and
    // the score sheet.
    readonly property var teams: ["#5FE6D8", "#FFA184"]
    readonly property color flash: "#FFEB04"
    readonly property color bidText: white
    readonly property color bidTextOff: "#CCCCCC"
    readonly property color passTextOff: "#1E1E1E"
    readonly property color sheetInk: "#0C2038"
    readonly property color sheetRow: "#26A9C8FF"
    readonly property color sheetMark: "#94DDDDDD"
    readonly property color messageTab: "#FFCD00"

    // A turn clock turns urgent in its last quarter, and its ring says so.
    readonly property color timer: "#FFD95A"
    readonly property color timerUrgent: "#FF4D55"
    function urgent(fill) {
        return fill <= 0.25
    }
    function timerColor(fill) {
        return urgent(fill) ? timerUrgent : timer
    }

    // The type scale: every text takes one of these, and nothing shrinks below the least of them.
    readonly property int fontMicro: 24
    readonly property int fontTiny: 30
    readonly property int fontSmall: 36
    readonly property int fontBody: 42
    readonly property int fontMedium: 46
    readonly property int fontLarge: 50
    readonly property int fontBig: 56
    readonly property int fontTitle: 60
    readonly property int fontHeadline: 68
    readonly property int fontBanner: 72
    readonly property int fontHuge: 84
    readonly property int fontDisplay: 100
    readonly property int fontGiant: 150
    readonly property int fontCountdown: 400

    readonly property int margin: 48
    readonly property int gap: 24
    readonly property int radius: 32
    readonly property int touch: 96
    readonly property int barHeight: 168

    // The glazes of buttons and pills.
    readonly property var kinds: ({
        gold: { top: "#FCE28F", bottom: "#E0A52F", lip: "#96631A", text: "#33230A", gloss: 0.85 },
        turquoise: { top: "#62E3D5", bottom: "#1FA99E", lip: "#0E6763", text: "#062A2E", gloss: 0.65 },
        lapis: { top: "#3566AB", bottom: "#1F457E", lip: "#0D2244", text: "#FBF6E9", gloss: 0.34 },
        red: { top: "#E8565C", bottom: "#B62833", lip: "#6E141D", text: "#FFF8EE", gloss: 0.45 },
        ivory: { top: "#FFFDF6", bottom: "#EBDFC2", lip: "#A3946F", text: "#1B2233", gloss: 0.9 },
        night: { top: "#D9122747", bottom: "#D9081529", lip: "#00000000", text: "#FBF6E9", gloss: 0.2 },
        flat: { top: "#00000000", bottom: "#00000000", lip: "#00000000", text: "#FBF6E9", gloss: 0 },
        grey: { top: "#8793A6", bottom: "#6C788C", lip: "#3C4657", text: "#1B2233", gloss: 0.1 },
        disabled: { top: "#223859", bottom: "#1B2E4C", lip: "#111F36", text: "#6C82A6", gloss: 0.08 }
    })
}
