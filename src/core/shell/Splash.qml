import QtQuick
import Kit

Screen {
    Logo {
        anchors { centerIn: parent; verticalCenterOffset: -260 }
        width: 760
    }
}
