import QtQuick
import Kit

Item {
    anchors.fill: parent

    Blocker {
        id: panel
        objectName: "waitingPanel"
        anchors.fill: parent
        visible: false

        // Taps are blocked at once, but the veil comes late, so that a quick answer causes no flash.
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim

            SequentialAnimation on opacity {
                running: panel.visible && Theme.animated
                NumberAnimation { from: 0; to: 0; duration: 150 }
                NumberAnimation { to: 1; duration: 200 }
            }

            Panel {
                anchors.centerIn: parent
                width: 560
                height: 380
                radius: 52
                borderColor: Theme.gold
                borderWidth: 3

                Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 44; size: 200 }
                Label { x: Theme.gap; y: 268; width: parent.width - 2 * x; bold: true; text: qsTrId("global/please_wait") }
            }
        }
    }
}
