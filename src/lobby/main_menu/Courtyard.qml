// The menu's picture: the logo in the night sky over a city and its pool, seen through a tiled arch.
import QtQuick
import Korvel
import Kit

Item {
    id: courtyard

    property real horizon
    // Where the logo stands is reckoned from this horizon.
    property real logoHorizon: horizon

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // Painted as one: the hint that bobs over it then repaints one picture at each of its steps, not five. Laid on a
    // copy of the screen's wall, in its place and with its default colours as the menu keeps them, it is opaque, so the
    // wall under it is not painted again at each step.
    Composite {
        anchors.fill: parent

        Backdrop { x: -courtyard.x; y: -courtyard.y; width: courtyard.parent.width; height: courtyard.parent.height }
        Picture { width: 1080; height: 2240; source: "menu/arch" }
        Picture { x: 100; y: courtyard.horizon - 500; width: 880; height: 1400; source: "menu/city" }
        Picture { anchors.centerIn: logo; width: 860; height: 860; source: "ornaments/glow"; tint: Theme.turquoise; opacity: 0.22 }
        Logo {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round(courtyard.logoHorizon * 0.47 - height / 2)
            width: Math.min(660, Math.round(courtyard.logoHorizon * 0.26) * 2)
        }
    }
    // Within the arch's tiled band: the side entries' captions keep inside it, where they read on the sky.
    Item { objectName: "archOpening"; x: 114; width: 1080 - 2 * x; height: parent.height }
}
