// One choice of `Tabs`: a toggle that switches its neighbours off.
import QtQuick
import Korvel

Tappable {
    id: tab

    property alias text: label.text
    property bool checked: false
    property color activeColor: Theme.kinds.gold.text
    property color inactiveColor: Theme.muted

    signal toggled

    width: parent?.tabWidth ?? 240
    height: parent?.height ?? Theme.touch
    onClicked: {
        if (checked)
            return
        checked = true
        toggled()
    }
    onCheckedChanged: if (checked && parent?.select) parent.select(tab)

    Plate {
        anchors.fill: parent
        visible: tab.checked
        radius: Theme.radius - 7
        color: Theme.kinds.gold.top
        endColor: Theme.kinds.gold.bottom
        gloss: Theme.kinds.gold.gloss
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        size: 38
        bold: true
        color: tab.checked ? tab.activeColor : tab.enabled ? tab.inactiveColor : Theme.faint
    }
}
