// One rule of a friend table, with its picture.
import QtQuick
import Kit

Row {
    property alias icon: picture.name
    property alias text: label.text
    property alias iconSize: picture.size
    property alias textSize: label.size

    height: 72
    spacing: 16

    Icon { id: picture; anchors.verticalCenter: parent.verticalCenter; size: 56; color: Theme.gold }
    Label { id: label; anchors.verticalCenter: parent.verticalCenter; size: Theme.fontSmall }
}
