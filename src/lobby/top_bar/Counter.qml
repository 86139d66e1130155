// One currency of the wallet, with the label that falls out of it when some is spent.
import QtQuick
import Korvel
import Kit

Panel {
    property alias icon: icon.source

    height: 72
    radius: 36
    sunken: true
    borderColor: Theme.goldEdge

    Tappable { objectName: "open"; anchors.fill: parent }

    Picture {
        id: icon
        objectName: "icon"
        anchors { left: parent.left; leftMargin: -14; verticalCenter: parent.verticalCenter }
        width: 88
        height: 88
    }
    Label {
        objectName: "amount"
        anchors { fill: parent; leftMargin: 76; rightMargin: 18 }
        size: Theme.fontSmall
        bold: true
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 20 }

        Pill { objectName: "loss"; readonly property bool covers: true; visible: false; kind: "red" }  // for a moment
    }
}
