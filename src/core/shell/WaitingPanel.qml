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

            Spinner { id: spinner; anchors.centerIn: parent; size: 200 }
            Label {
                anchors { top: spinner.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
                text: qsTrId("global/please_wait")
                size: Theme.fontLarge
            }
        }
    }
}
