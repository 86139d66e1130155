import QtQuick
import Kit

Screen {
    VirtualList {
        objectName: "list"
        x: 48
        y: 240
        width: 984
        height: 1000
        row: Component {
            ListRow {
                Label { objectName: "label"; anchors.centerIn: parent }
            }
        }
    }
}
