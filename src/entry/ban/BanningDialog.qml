// The ban notice: the server's reason, and the time left unless the ban is for ever.
import QtQuick
import Kit

Dialog {
    objectName: "banDialog"
    title: qsTrId("game_status/ban_title")
    closable: true

    Emblem { icon: "lock"; color: Theme.bad }
    Label {
        width: parent.width
        wrap: true
        text: timeLeft.visible ? qsTrId("game_status/ban_text") : qsTrId("game_status/ban_text_forever")
    }
    Label { objectName: "banReason"; width: parent.width; wrap: true; maximumLineCount: 10; color: Theme.goldLight }
    Panel {
        id: timeLeft
        objectName: "banTimeLeft"
        width: parent.width
        height: 120
        sunken: true

        Label { objectName: "banDuration"; anchors { fill: parent; margins: Theme.gap } bold: true }
    }
    ButtonRow {
        Button { objectName: "banExit"; kind: "lapis"; icon: "exit"; text: qsTrId("game_status/exit") }
    }
}
