import QtQuick
import Kit

Screen {
    Logo {
        anchors { centerIn: parent; verticalCenterOffset: -200 }
        width: 760
    }
}
