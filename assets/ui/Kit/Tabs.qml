// A well that shares its width among the `Tab`s in it. With `shown` set, the width holds that many and the row scrolls
// sideways through the rest; a fraction lets the next tab peep in, to show that the row goes on. Tabs that the game
// adds go into the item named "row".
import QtQuick

Panel {
    id: tabs

    default property alias tabs: row.data
    property real shown: 0  // how many tabs the width holds; 0 for all of them

    implicitWidth: 984
    implicitHeight: 112
    sunken: true

    data: ScrollView {
        objectName: "scroll"
        anchors { fill: parent; margins: 8 }
        horizontal: true
        interactive: range > 0
        clip: tabs.shown > 0
        spacing: 0

        Row {
            id: row
            objectName: "row"

            readonly property int count: visibleChildren.length
            readonly property real tabWidth: tabs.width > 16 ? (tabs.width - 16) / Math.max(1, tabs.shown > 0 ? Math.min(count, tabs.shown) : count) : 0

            function select(chosen) {
                for (let i = 0; i < children.length; ++i) {
                    if (children[i] !== chosen && children[i].checked)
                        children[i].checked = false
                }
            }

            height: tabs.height - 16
        }
    }
}
