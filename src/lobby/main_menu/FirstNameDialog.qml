import QtQuick
import Kit

Dialog {
    objectName: "firstNameDialog"
    title: qsTrId("main_menu/first_name_title")

    Label { width: parent.width; wrap: true; size: Theme.fontSmall; color: Theme.muted; text: qsTrId("main_menu/first_name_hint") }
    Grid { objectName: "avatars"; anchors.horizontalCenter: parent.horizontalCenter; columns: 4; spacing: 20 }
    NameField { placeholder: qsTrId("main_menu/name_placeholder") }
    Button { objectName: "confirm"; width: parent.width; icon: "check"; text: qsTrId("main_menu/confirm") }
}
