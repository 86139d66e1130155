// A list of tables with its loading mark and a note for when it holds none. The list's controller places the rows.
import QtQuick
import Kit

Item {
    property alias row: list.row
    property alias emptyText: empty.text

    VirtualList {
        id: list
        objectName: "list"
        anchors.fill: parent
    }
    Spinner { objectName: "loading"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 } size: 160; visible: false }
    Label {
        id: empty
        objectName: "empty"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 120 }
        wrap: true
        color: Theme.muted
        visible: false
    }
}
