import QtQuick
import Kit

Dialog {
    objectName: "deleteAccountDialog"
    title: qsTrId("account/delete")
    closable: true

    Emblem { icon: "warning"; color: Theme.bad }
    Label { width: parent.width; wrap: true; text: qsTrId("account/delete_warning") }
    Label {
        objectName: "instruction"
        width: parent.width
        wrap: true
        size: Theme.fontSmall
        color: Theme.muted
    }
    Input { objectName: "confirmation"; width: parent.width; maxLength: 16; horizontalAlignment: Text.AlignHCenter }
    Button {
        objectName: "confirmDelete"
        width: parent.width
        enabled: false
        kind: "red"
        icon: "trash"
        text: qsTrId("account/delete_for_good")
    }
}
