// A short text on a capsule, as wide as it needs unless given a width: a name, a balance, a state.
import QtQuick
import Korvel

Plate {
    id: pill

    property alias text: label.text
    property alias size: label.size
    property alias textColor: label.color
    property string icon  // as a Button's
    property string kind: "night"
    property real padding: height * 0.4
    readonly property real textStart: icon ? height * 1.05 : padding

    implicitWidth: Math.max(height, Math.ceil(metrics.advanceWidth) + textStart + padding + 2)
    implicitHeight: 64
    radius: height / 2
    color: Theme.kinds[kind].top
    endColor: Theme.kinds[kind].bottom
    gloss: Theme.kinds[kind].gloss

    TextMetrics { id: metrics; font: label.font; text: label.text }
    Icon {
        readonly property bool coloured: pill.icon.includes("/")

        anchors { left: parent.left; leftMargin: pill.height * (coloured ? 0.1 : 0.3); verticalCenter: parent.verticalCenter }
        name: pill.icon
        source: coloured ? name : name && "icons/" + name
        size: pill.height * (coloured ? 0.8 : 0.6)
        color: coloured ? Theme.white : label.color
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: pill.textStart; rightMargin: pill.padding }
        size: pill.height * 0.52
        bold: true
        color: Theme.kinds[pill.kind].text
    }
}
