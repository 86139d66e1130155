// The ping indicator, over a corner of the table.
import QtQuick
import Kit

Item {
    readonly property color green: Theme.good
    readonly property color yellow: Theme.gold
    readonly property color red: Theme.bad
    property color tint: red

    objectName: "pingMonitor"
    anchors.fill: parent
    visible: false
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Pill {
        objectName: "pingTime"
        anchors { right: parent.right; top: parent.top; rightMargin: 140; topMargin: 20 }
        height: 44
        icon: "signal"
        size: Theme.fontMicro
        textColor: parent.tint
    }
}
