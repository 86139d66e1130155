// One entry of a list, as wide as the list. It can be tapped, and holds whatever is put in it.
import QtQuick

Tappable {
    id: row

    property bool highlighted: false

    width: parent ? parent.width - 2 * ((parent as Grid)?.padding ?? 0) : 0
    implicitHeight: 148

    Panel {
        readonly property color shade: row.highlighted ? Theme.rowHighlightShade : Theme.rowShade

        anchors.fill: parent
        radius: 28
        shadow: 0
        color: row.pressed ? shade : row.highlighted ? Theme.rowHighlight : Theme.rowTop
        endColor: shade
        borderColor: Theme.turquoise
        borderWidth: row.highlighted ? 3 : 0
    }
}
