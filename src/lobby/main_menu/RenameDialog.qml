import QtQuick
import Kit

Dialog {
    objectName: "renameDialog"
    title: qsTrId("main_menu/change_name")
    closable: true

    component Fact: Item {
        property alias caption: caption.text

        width: parent.width
        height: 72

        Label { id: caption; anchors { left: parent.left; verticalCenter: parent.verticalCenter } color: Theme.muted }
    }

    Fact {
        caption: qsTrId("main_menu/current_name")

        Pill { objectName: "oldName"; anchors.right: parent.right; width: Math.min(implicitWidth, 520); height: 72 }
    }
    Fact {
        caption: qsTrId("main_menu/rename_price_caption")

        Pill { objectName: "price"; anchors.right: parent.right; height: 72; icon: "items/coin"; textColor: Theme.goldLight }
    }
    NameField { placeholder: qsTrId("main_menu/new_name_placeholder") }
    Button { objectName: "confirm"; width: parent.width; icon: "check"; text: qsTrId("main_menu/confirm") }
}
