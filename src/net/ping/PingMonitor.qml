// The ping indicator, over a corner of the table.
import QtQuick
import Kit

Item {
    property string grade: "red"

    objectName: "pingMonitor"
    anchors.fill: parent
    visible: false
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Pill {
        objectName: "pingTime"
        anchors { left: parent.left; top: parent.top; leftMargin: Theme.gap; topMargin: 280 }
        icon: "signal"
        size: Theme.fontTiny
        textColor: ({ green: Theme.good, yellow: Theme.gold, red: Theme.bad })[parent.grade]
    }
}
