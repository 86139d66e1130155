// Lies over goods that have yet to be paid for, and lets them shine through.
import QtQuick
import Korvel
import Kit

Plate {
    default property alias content: column.data

    anchors.fill: parent
    visible: false
    radius: 26
    color: "#E00B1B33"
    endColor: color

    data: [
        Blocker {},
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 84; color: Theme.gold }
        }
    ]
}
