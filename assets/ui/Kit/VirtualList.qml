// A scrolling column that makes rows only for what shows and reuses them. The engine's VirtualList places the copies
// of `row` and binds each to an index; a list with rules of its own places them itself (engine/virtual_list.h).
import QtQuick

Flickable {
    id: view

    // The row template. Every row is `rowHeight` high, or, while that is 0, as high as the first copy made.
    property Component row
    property real rowHeight: 0
    property real rowWidth: 0
    property real spacing: 16
    property real padding: 0
    // Rows kept bound beyond each edge of the view, so that a short scroll finds them ready.
    property int marginRows: 2

    clip: true
    pixelAligned: true
    contentWidth: width
    contentHeight: content.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: 4000
    maximumFlickVelocity: 6000

    Item {
        id: content
        objectName: "content"
        width: view.width

        // Of no size and at the top left, so that a row keeps its place while the content grows or shrinks.
        Item { objectName: "origin" }
    }

    readonly property Item thumb: Rectangle {
        readonly property real range: Math.max(0, view.contentHeight - view.height)

        parent: view
        x: view.LayoutMirroring.enabled ? 0 : view.width - width
        visible: range > 0
        y: range > 0 ? (view.height - height) * view.contentY / range : 0
        width: 6
        height: Math.max(64, view.height * view.visibleArea.heightRatio)
        color: Theme.gold
        opacity: view.moving ? 0.9 : 0.35
    }
}
