// One choice of `Tabs`: a toggle that switches its neighbours off.
import QtQuick
import Korvel

Tappable {
    id: tab

    property alias text: label.text
    property bool checked: false
    property string kind: "gold"
    property color activeColor: Theme.kinds[tab.kind].text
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
        color: Theme.kinds[tab.kind].top
        endColor: Theme.kinds[tab.kind].bottom
        gloss: Theme.kinds[tab.kind].gloss
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        size: Theme.fontSmall
        bold: true
        color: tab.checked ? tab.activeColor : tab.enabled ? tab.inactiveColor : Theme.faint
    }
}
