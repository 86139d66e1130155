// One place from which the new version can be had.
import QtQuick
import Korvel
import Kit

Panel {
    width: parent ? parent.width : 0
    height: 148
    shadow: 0

    Picture {
        id: icon
        objectName: "linkIcon"
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: false
        width: 100
        height: 100
        radius: 20
    }
    Label {
        objectName: "linkTitle"
        anchors { left: icon.visible ? icon.right : parent.left; right: button.left; margins: Theme.gap }
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        bold: true
    }
    Button {
        id: button
        objectName: "openLink"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 280
        height: 104
        text: qsTrId("login_progress/download")
    }
}
