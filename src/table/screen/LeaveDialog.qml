import QtQuick
import Kit

Dialog {
    objectName: "leaveDialog"

    property bool practice: false

    z: 3
    title: qsTrId("gameplay/leave")

    Label { width: parent.width; wrap: true; text: practice ? qsTrId("gameplay/leave_practice") : qsTrId("gameplay/leave_match") }
    ButtonRow {
        Button { objectName: "stay"; kind: "turquoise"; text: qsTrId("gameplay/stay") }
        Button { objectName: "confirm"; kind: "red"; icon: "exit"; text: qsTrId("gameplay/confirm_leave") }
    }
}
