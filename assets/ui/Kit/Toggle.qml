// A switch, with an optional icon and caption before it.
import QtQuick
import Korvel

Tappable {
    id: toggle

    property alias text: label.text
    property string icon
    property bool checked: false

    signal toggled

    implicitWidth: text ? 720 : track.width
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.45
    onClicked: {
        checked = !checked
        toggled()
    }

    Icon {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        name: toggle.icon
        color: Theme.gold
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: toggle.icon ? 80 : 0; rightMargin: track.width + Theme.gap }
        horizontalAlignment: Text.AlignLeft
    }
    Plate {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 136
        height: 76
        radius: 38
        color: toggle.checked ? Theme.kinds.turquoise.bottom : Theme.well
        endColor: toggle.checked ? Theme.turquoise : Theme.well
        borderColor: Theme.line
        borderWidth: 2

        Plate {
            anchors { left: parent.left; leftMargin: toggle.checked ? 68 : 8; verticalCenter: parent.verticalCenter }
            width: 60
            height: 60
            radius: 30
            color: toggle.checked ? Theme.white : Theme.muted
            endColor: toggle.checked ? Theme.kinds.ivory.bottom : Theme.faint
            shadow: 8

            Behavior on anchors.leftMargin {
                enabled: Theme.animated && toggle.visible
                NumberAnimation { duration: 130; easing.type: Easing.OutCubic }
            }
        }
    }
}
