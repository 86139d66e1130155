// A bar that runs down, with the seconds left at its end.
import QtQuick
import Kit

Item {
    id: clock

    property real fill: 1
    readonly property bool urgent: Theme.urgent(fill)

    height: 56

    ProgressBar {
        anchors { left: parent.left; right: seconds.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        height: 24
        fill: clock.fill
        kind: clock.urgent ? "red" : "turquoise"
    }
    Label {
        id: seconds
        objectName: "seconds"
        anchors.right: parent.right
        width: 64
        height: parent.height
        bold: true
        color: clock.urgent ? Theme.bad : Theme.text
    }
}
