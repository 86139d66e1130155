import QtQuick
import Korvel

// Everything on screen, in units of layout. The stage sizes and scales it to fit the window.
Item {
    transformOrigin: Item.TopLeft
    clip: true
    LayoutMirroring.enabled: Stage.rightToLeft
    LayoutMirroring.childrenInherit: true

    Item { objectName: "scenes"; anchors.fill: parent }
    Item { objectName: "kept"; anchors.fill: parent }
}
