import QtQuick
import Kit

Dialog {
    objectName: "underConstructDialog"
    title: qsTrId("login_progress/maintenance_title")

    Emblem { icon: "clock" }
    Label { objectName: "message"; width: parent.width; wrap: true; text: qsTrId("login_progress/maintenance") }
    Button { objectName: "exit"; width: parent.width; kind: "lapis"; icon: "exit"; text: qsTrId("login_progress/exit") }
}
