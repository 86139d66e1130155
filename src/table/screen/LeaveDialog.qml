import QtQuick
import Kit

Dialog {
    objectName: "leaveDialog"

    z: 3
    title: qsTrId("gameplay/leave")

    Emblem { icon: "exit" }
    Label { objectName: "question"; width: parent.width; wrap: true }
    ButtonRow {
        Button { objectName: "stay"; text: qsTrId("gameplay/stay") }
        Button { objectName: "confirm"; kind: "red"; icon: "exit"; text: qsTrId("gameplay/confirm_leave") }
    }
}
