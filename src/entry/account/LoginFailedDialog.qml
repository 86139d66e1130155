import QtQuick
import Kit

Dialog {
    objectName: "loginFailedDialog"
    title: qsTrId("account/sign_in_failed_title")
    closable: true

    Emblem { icon: "warning" }
    Label { objectName: "message"; width: parent.width; wrap: true }
}
