// The social id belongs to another account: move it here, or go there.
import QtQuick
import Kit

Dialog {
    objectName: "linkOptionsDialog"
    closable: true

    Label { objectName: "header"; width: parent.width; wrap: true; bold: true }
    Label { objectName: "switchDescription"; width: parent.width; wrap: true; size: Theme.fontSmall; color: Theme.muted }
    Button { objectName: "switchAccount"; width: parent.width; icon: "user"; text: qsTrId("account/link_switch") }
    Divider { width: parent.width }
    Label { objectName: "moveDescription"; width: parent.width; wrap: true; size: Theme.fontSmall; color: Theme.muted }
    Button {
        objectName: "linkCurrentAccount"
        width: parent.width
        kind: "lapis"
        icon: "link"
        text: qsTrId("account/link_move")
    }
}
