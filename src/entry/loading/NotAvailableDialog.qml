import QtQuick
import Kit

Dialog {
    objectName: "notAvailableDialog"
    title: qsTrId("login_progress/not_available_title")

    Emblem { objectName: "networkEmblem"; icon: "wifi" }
    Emblem { objectName: "refusalEmblem"; icon: "lock"; visible: false }
    Label { objectName: "message"; width: parent.width; wrap: true; text: qsTrId("login_progress/not_available") }
    ButtonRow {
        Button { objectName: "tryAgain"; icon: "refresh"; text: qsTrId("login_progress/try_again") }
        Button { objectName: "exit"; kind: "lapis"; icon: "exit"; text: qsTrId("login_progress/exit") }
    }
}
