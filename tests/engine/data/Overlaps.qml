pragma ComponentBehavior: Bound
import QtQuick
import Kit

Screen {
    // Faults: a control over a text, a text over a text, a piece of play over a text, and a control over a dialog's
    // text.
    Label { objectName: "caption"; x: 40; y: 40; text: "Silent table" }
    Button { objectName: "chatButton"; x: 60; y: 20; width: 200; height: 100; text: "" }

    Label { objectName: "under"; x: 40; y: 200; text: "to the middle" }
    Label { objectName: "over"; x: 80; y: 210; text: "Drag" }

    Label { objectName: "digits"; x: 40; y: 340; text: "120" }
    Item { objectName: "card"; x: 50; y: 330; width: 60; height: 90; readonly property bool stacks: true }

    // No faults: a button's own text, a touch area larger than what it shows, what is hidden, two pieces of play, and a
    // dialog over the scene.
    Button { x: 40; y: 480; width: 400; height: 100; text: "Play" }
    Label { x: 40; y: 610; text: "Near" }
    Item {
        x: 200; y: 600; width: 40; height: 40
        Tappable { anchors.fill: parent }
    }
    Label { x: 40; y: 700; text: "Behind" }
    Button { x: 40; y: 690; width: 300; height: 100; visible: false }
    Repeater {
        model: 2
        Item {
            required property int index
            readonly property bool stacks: true
            x: 40 + 30 * index; y: 820; width: 180; height: 260
            Label { text: "K" }
        }
    }
    Label { x: 40; y: 1200; text: "A line behind the dialog" }
    Dialog {
        visible: true
        compact: true
        Label { objectName: "accounts"; text: "No accounts on this phone yet" }
    }
    Button { objectName: "floating"; anchors.centerIn: parent; width: 200; height: 100 }
}
