import QtQuick
import Kit

Screen {
    VirtualList {
        objectName: "list"
        y: 240
        width: 1080
        height: 1000
        row: Component {
            ListRow {
                width: 320
                Label { objectName: "label"; anchors.centerIn: parent }
            }
        }
    }
}
