import QtQuick
import Kit

Dialog {
    objectName: "referralDialog"
    title: qsTrId("main_menu/referral_title")

    Emblem { source: "menu/coins" }
    Label { objectName: "hint"; width: parent.width; wrap: true }
    Input {
        objectName: "codeInput"
        width: parent.width
        horizontalAlignment: TextInput.AlignHCenter
        placeholder: qsTrId("main_menu/referral_placeholder")
    }
    ButtonRow {
        Button { objectName: "send"; text: qsTrId("main_menu/referral_send") }
        Button { objectName: "skip"; kind: "lapis"; text: qsTrId("main_menu/referral_skip") }
    }
}
