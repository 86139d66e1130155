// The ping indicator, over a corner of the table.
import QtQuick
import Kit

Item {
    readonly property string green: Theme.good
    readonly property string yellow: Theme.gold
    readonly property string red: Theme.bad
    property string tint: red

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
        size: 26
        textColor: parent.tint
    }
}
