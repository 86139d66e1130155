// A glazed tile that sinks onto its lip when pressed. Children move with its face.
import QtQuick
import Korvel

Tappable {
    id: button

    default property alias content: face.data
    property string text
    property string icon  // a name in assets/art/icons, or the full name of a coloured sprite
    property string kind: "gold"
    property string disabledKind: "disabled"
    property int size: Math.min(Theme.fontTitle, height * 0.35)
    property real iconSize: size * 1.25
    property real radius: Math.min(40, height * 0.28)
    property color textColor: glaze.text

    readonly property var glaze: Theme.kinds[enabled || kind === "flat" ? kind : disabledKind]
    readonly property real lip: kind === "flat" || kind === "night" ? 0 : Math.min(12, Math.round(height / 28) * 2)

    implicitWidth: 420
    implicitHeight: 128
    opacity: kind === "flat" && !enabled ? 0.4 : 1

    data: [
        Plate {
            visible: button.kind !== "flat" || button.pressed
            y: button.pressed ? button.lip * 0.75 : 0
            width: button.width
            height: button.height - y
            radius: button.radius
            color: button.kind === "flat" ? Theme.line : button.pressed ? button.glaze.bottom : button.glaze.top
            endColor: button.kind === "flat" ? Theme.line : button.glaze.bottom
            lip: button.lip - y
            lipColor: button.glaze.lip
            gloss: button.glaze.gloss
            shadow: button.enabled && button.lip > 0 && !button.pressed ? 14 : 0
        },
        Item {
            id: face

            readonly property real iconRoom: button.icon ? button.iconSize + (button.text ? 16 : 0) : 0
            readonly property real inset: Math.min(28, width * 0.08)

            y: button.pressed ? Math.max(2, button.lip * 0.75) : 0
            width: button.width
            height: button.height - button.lip

            Icon {
                readonly property bool coloured: button.icon.includes("/")

                anchors.left: parent.left
                anchors.leftMargin: (face.width - face.iconRoom - label.contentWidth) / 2
                anchors.verticalCenter: parent.verticalCenter
                name: button.icon
                // From `name` alone: `coloured` may change a moment before it does.
                source: name.includes("/") ? name : name && "icons/" + name
                size: button.iconSize
                color: coloured ? Theme.white : button.textColor
                dim: coloured && !button.enabled ? 0.5 : 0
            }
            Label {
                id: label
                anchors { fill: parent; leftMargin: face.inset + face.iconRoom; rightMargin: face.inset }
                text: button.text
                size: button.size
                bold: true
                color: button.textColor
            }
        }
    ]
}
