// A well that shares its width among the `Tab`s in it.
import QtQuick

Panel {
    default property alias tabs: row.data

    implicitWidth: 984
    implicitHeight: 112
    sunken: true

    data: Row {
        id: row

        readonly property real tabWidth: width / Math.max(1, visibleChildren.length)

        function select(chosen) {
            for (let i = 0; i < children.length; ++i) {
                if (children[i] !== chosen && children[i].checked)
                    children[i].checked = false
            }
        }

        anchors { fill: parent; margins: 8 }
    }
}
