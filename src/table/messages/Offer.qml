// Lies over goods that have yet to be paid for, and lets them shine through.
import QtQuick
import Korvel
import Kit

Plate {
    default property alias content: column.data

    anchors.fill: parent
    visible: false
    radius: 26
    color: Qt.alpha(Theme.night, 0.55)
    endColor: color

    data: [
        Blocker {},
        Plate {
            anchors { fill: column; margins: -Theme.gap }
            radius: Theme.radius
            color: Theme.night
            borderColor: Theme.gold
            borderWidth: 2
        },
        Column {
            id: column
            anchors.centerIn: parent
            width: 500
            spacing: 12

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 64; color: Theme.gold }
        }
    ]
}
