import QtQuick
import Kit

Dialog {
    objectName: "giftCodeDialog"
    title: qsTrId("main_menu/gift_code_title")
    closable: true

    Emblem { icon: "gift" }
    Label { width: parent.width; wrap: true; text: qsTrId("main_menu/gift_code_hint") }
    Input {
        objectName: "codeInput"
        width: parent.width
        horizontalAlignment: TextInput.AlignHCenter
        placeholder: qsTrId("main_menu/gift_code_placeholder")
    }
    Button { objectName: "send"; width: parent.width; icon: "gift"; text: qsTrId("main_menu/gift_code_send") }
}
