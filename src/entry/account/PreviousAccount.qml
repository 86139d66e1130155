// One of the accounts that were made on this device.
import QtQuick
import Korvel
import Kit

ListRow {
    objectName: "previousAccount"

    Avatar {
        id: avatar
        objectName: "avatar"
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        size: 112
    }
    Label {
        id: name
        objectName: "playerName"
        anchors { left: avatar.right; right: vip.left; margins: Theme.gap }
        y: 14
        height: 66
        horizontalAlignment: Text.AlignLeft
        bold: true
    }
    Label {
        objectName: "playerLevel"
        anchors { left: name.left; right: name.right; top: name.bottom }
        height: 50
        horizontalAlignment: Text.AlignLeft
        size: Theme.fontTiny
        color: Theme.muted
    }
    Picture {
        id: vip
        objectName: "vip"
        anchors { right: arrow.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 72
        height: 72
        source: "items/vip"
    }
    Icon {
        id: arrow
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: "next"
        size: 48
        color: Theme.gold
    }
}
