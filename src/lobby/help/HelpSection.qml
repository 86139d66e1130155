// One section of a help: its title over its text, as wide as the help's column.
import QtQuick
import Kit

Column {
    width: parent ? parent.width - 24 : 0
    visible: false
    spacing: 8

    Label { objectName: "sectionTitle"; width: parent.width; size: Theme.fontMedium; bold: true; color: Theme.gold; horizontalAlignment: Text.AlignLeft }
    Label { objectName: "sectionText"; width: parent.width; wrap: true; horizontalAlignment: Text.AlignLeft }
}
