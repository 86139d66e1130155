// One language to choose. Its name is written in that language, so that its speakers find it in any other.
import QtQuick
import Korvel
import Kit

ListRow {
    id: choice

    property alias text: name.text
    property alias initials: initials.text
    property bool checked: false

    signal toggled

    highlighted: checked
    implicitHeight: 132
    onClicked: {
        if (checked)
            return
        for (let i = 0; i < parent.children.length; ++i)
            parent.children[i].checked = parent.children[i] === choice
        toggled()
    }

    Plate {
        id: flag
        objectName: "flag"
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 80
        height: 80
        radius: 40
        color: choice.checked ? Theme.kinds.gold.top : Theme.well
        endColor: choice.checked ? Theme.kinds.gold.bottom : Theme.well

        Label {
            id: initials
            anchors.fill: parent
            size: Theme.fontSmall
            bold: true
            color: choice.checked ? Theme.kinds.gold.text : Theme.muted
        }
    }
    Label {
        id: name
        anchors { left: flag.right; right: checkmark.left; top: parent.top; bottom: parent.bottom }
        bold: true
    }
    Icon {
        id: checkmark
        objectName: "checkmark"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: choice.checked
        name: "check"
        size: 48
        color: Theme.turquoise
    }
}
