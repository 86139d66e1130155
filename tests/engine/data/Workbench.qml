import QtQuick
import Kit

Item {
    anchors.fill: parent

    Label { objectName: "fixedText"; y: 20; text: qsTrId("global/please_wait") }
    Button { objectName: "button"; x: 100; y: 200; text: "Go" }
    Input { objectName: "input"; x: 100; y: 400; width: 600 }
    DragArea { objectName: "handle"; x: 100; y: 700; width: 200; height: 200 }
    Item {
        objectName: "turned"
        anchors.centerIn: parent
        rotation: -90
        scale: 2

        Item { objectName: "piece"; x: 50; y: -50; width: 100; height: 100 }
    }
    Blocker { objectName: "cover"; anchors.fill: parent; visible: false }
}
