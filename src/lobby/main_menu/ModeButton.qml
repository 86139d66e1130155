// A way to play: an emblem beside its name and a line about it.
import QtQuick
import Korvel
import Kit

Button {
    id: button

    property alias emblem: emblem.source
    property alias title: title.text
    property alias hint: hint.text

    radius: 48

    Picture {
        id: emblem
        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        width: Math.min(176, button.width * 0.28)
        height: parent.height - 24
    }
    Column {
        anchors { left: emblem.right; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: 8; rightMargin: button.width > 600 ? emblem.width * 0.5 : 20 }

        Label { id: title; width: parent.width; height: size * 1.35; size: button.height * 0.35; bold: true; color: button.textColor }
        Label { id: hint; width: parent.width; height: 48; size: Theme.fontSmall; color: button.textColor; opacity: 0.9 }
    }
}
