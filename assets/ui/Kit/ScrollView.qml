// A scrolling column, row or grid. Its children, and the copies made of them, lie in the item named "content".
import QtQuick

Flickable {
    id: view

    default property alias content: grid.data
    property alias spacing: grid.spacing
    property alias padding: grid.padding
    property alias topPadding: grid.topPadding
    property int columns: 1
    property bool horizontal: false
    readonly property real innerWidth: width - 2 * padding

    // How far it is scrolled: 0 at the start, 1 at the end.
    readonly property real range: Math.max(0, horizontal ? contentWidth - width : contentHeight - height)
    readonly property bool backwards: horizontal && LayoutMirroring.enabled
    readonly property real progress: range > 0 ? (horizontal ? (backwards ? range - contentX : contentX) : contentY) / range : 0

    function scrollTo(fraction) {
        cancelFlick()
        grid.forceLayout()
        if (horizontal)
            contentX = range * (backwards ? 1 - fraction : fraction)
        else
            contentY = range * fraction
    }

    clip: true
    pixelAligned: true
    contentWidth: horizontal ? Math.max(width, grid.implicitWidth) : width
    contentHeight: horizontal ? height : grid.implicitHeight
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: 4000
    maximumFlickVelocity: 6000
    onBackwardsChanged: contentX = backwards ? range : 0
    onRangeChanged: if (backwards) contentX = range

    flickableData: Grid {
        id: grid
        objectName: "content"
        width: view.contentWidth
        columns: view.horizontal ? -1 : view.columns
        rows: view.horizontal ? 1 : -1
        spacing: 16
    }

    readonly property Item thumb: Rectangle {
        parent: view
        x: view.LayoutMirroring.enabled ? 0 : view.width - width
        visible: !view.horizontal && view.range > 0
        y: (view.height - height) * view.progress
        width: 6
        height: Math.max(64, view.height * view.visibleArea.heightRatio)
        color: Theme.gold
        opacity: view.moving ? 0.9 : 0.35
    }
}
