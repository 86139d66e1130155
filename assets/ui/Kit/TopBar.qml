// The head of a screen, with an optional title and a button named "back".
import QtQuick

Bar {
    id: bar

    property alias title: heading.text
    property bool hasBack: false

    Heading {
        id: heading
        objectName: "title"
        anchors { fill: parent; leftMargin: 160; rightMargin: 160 }
    }
    IconButton {
        objectName: "back"
        anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter }
        visible: bar.hasBack
        icon: "back"
    }
}
