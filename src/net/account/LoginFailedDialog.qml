import QtQuick
import Kit

Dialog {
    objectName: "loginFailedDialog"
    title: qsTrId("account/sign_in_failed_title")
    closable: true

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "warning"; size: 128; color: Theme.gold }
    Label { objectName: "message"; width: parent.width; wrap: true }
}
