// The input for a name, over the note on its length.
import QtQuick
import Kit

Column {
    property alias placeholder: input.placeholder

    width: parent.width
    spacing: 12

    Input { id: input; objectName: "nameInput"; width: parent.width; icon: "edit" }
    Label {
        objectName: "lengthNotice"
        width: parent.width
        size: Theme.fontTiny
        color: Theme.muted
        text: qsTrId("main_menu/name_length_notice")
    }
}
