// Makes whatever it holds a button, with no look of its own.
import QtQuick

Item {
    id: tappable

    readonly property bool pressed: area.containsPress

    signal clicked

    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(parent.width, Theme.touch)
        height: Math.max(parent.height, Theme.touch)
        cursorShape: enabled && tappable.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: tappable.clicked()
    }
}
