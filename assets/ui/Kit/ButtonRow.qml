// Shares its width equally among its visible children.
import QtQuick

Row {
    function share() {
        const shown = Array.from(visibleChildren).filter(child => !(child instanceof Repeater))
        for (const child of shown)
            child.width = (width - spacing * (shown.length - 1)) / shown.length
    }

    width: parent?.width ?? 0
    spacing: Theme.gap
    onWidthChanged: share()
    onVisibleChildrenChanged: share()
    Component.onCompleted: share()
}
