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

    readonly property int fontTiny: 30
    readonly property int fontSmall: 36
    readonly property int fontBody: 42
    readonly property int fontLarge: 50
    readonly property int fontTitle: 60
    readonly property int fontHuge: 84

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
