import QtQuick
import Kit

Dialog {
    id: dialog

    property bool isRequired: false

    objectName: "updateDialog"
    title: qsTrId(isRequired ? "login_progress/hard_update_title" : "login_progress/soft_update_title")

    Emblem { icon: "download" }
    Label {
        objectName: "message"
        width: parent.width
        wrap: true
        maximumLineCount: 8
        text: qsTrId(dialog.isRequired ? "login_progress/hard_update" : "login_progress/soft_update")
    }
    ScrollView { objectName: "links"; width: parent.width; height: Math.min(contentHeight, 560) }
    ButtonRow {
        Button { objectName: "download"; visible: false; text: qsTrId("login_progress/download") }
        Button { objectName: "continue"; visible: !dialog.isRequired; kind: "lapis"; text: qsTrId("login_progress/later") }
        Button { objectName: "exit"; visible: dialog.isRequired; kind: "lapis"; icon: "exit"; text: qsTrId("login_progress/exit") }
    }
}
