// Asks whether another player's message is to be reported; the message shows as its sender typed it.
import QtQuick
import Korvel
import Kit

Dialog {
    objectName: "reportDialog"
    title: qsTrId("chat/report_title")
    closable: true

    Label { width: parent.width; wrap: true; text: qsTrId("chat/report_question") }
    Label {
        objectName: "reported"
        width: parent.width
        wrap: true
        maximumLineCount: 4
        size: Theme.fontSmall
        color: Theme.muted
    }
    ButtonRow {
        Button { objectName: "yes"; kind: "red"; icon: "flag"; text: qsTrId("chat/report_yes") }
        Button { objectName: "no"; kind: "lapis"; text: qsTrId("chat/report_no") }
    }
}
