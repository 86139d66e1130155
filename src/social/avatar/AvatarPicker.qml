// The avatar picker: the one worn and the one picked, large, over the grid of all of them.
import QtQuick
import Kit
import "../../lobby/top_bar"

Screen {
    id: scene

    TopMenu { id: bar; hasBack: true }
    Panel {
        id: head
        anchors { top: bar.bottom; topMargin: Theme.gap + 40; horizontalCenter: parent.horizontalCenter }
        width: 984
        height: 360

        Avatar {
            id: preview
            objectName: "preview"
            anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
            size: 280
        }
        Column {
            anchors { left: preview.right; leftMargin: 40; right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Label { objectName: "pickerName"; width: parent.width; horizontalAlignment: Text.AlignLeft; size: Theme.fontLarge; bold: true }
            Label { width: parent.width; horizontalAlignment: Text.AlignLeft; wrap: true; size: Theme.fontSmall; color: Theme.muted; text: qsTrId("avatar/hint") }
            Pill { objectName: "fitted"; visible: false; icon: "check"; kind: "turquoise"; text: qsTrId("avatar/worn") }
            Button { objectName: "fit"; visible: false; icon: "user"; text: qsTrId("avatar/wear") }
            Button {
                objectName: "buy"
                visible: false
                width: Math.min(parent.width, 460)
                icon: "items/coin"
            }
        }
    }
    ScrollView {
        objectName: "avatarGrid"
        anchors { top: head.bottom; topMargin: Theme.gap; bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 984
        columns: 3
        spacing: 42
    }
    Dialog {
        objectName: "confirmDialog"
        title: qsTrId("avatar/confirm_title")
        closable: true

        Emblem { source: "items/coin" }
        Label { objectName: "price"; width: parent.width; wrap: true }
        ButtonRow {
            Button { objectName: "confirm"; icon: "check"; text: qsTrId("avatar/confirm") }
            Button { objectName: "cancel"; kind: "lapis"; text: qsTrId("avatar/cancel") }
        }
    }
}
