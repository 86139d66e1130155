import QtQuick
import Kit

// A won trick. Its cards lie beside it in the layer; this is only what a tap lands on.
Tappable {
    objectName: "trick"
    readonly property bool stacks: true  // with its cards
    width: 170
    height: 280
    visible: false
}
