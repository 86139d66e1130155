// One seat of a friend table: the player, or an empty seat with its invitation, and the host's buttons.
import QtQuick
import Korvel
import Kit

Panel {
    id: seat

    property bool local: false
    property bool empty: false

    width: 468
    height: 340
    color: local ? Theme.turquoise : Theme.panelTop
    endColor: local ? Theme.lapisLight : Theme.panelBottom

    Avatar { id: avatar; objectName: "avatar"; anchors { left: parent.left; leftMargin: 24; top: parent.top; topMargin: 28 } size: 128; visible: !seat.empty }
    Plate {
        objectName: "emptySeat"
        anchors.fill: avatar
        radius: width / 2
        color: Theme.well
        endColor: Theme.well
        borderColor: Theme.line
        borderWidth: 3
        visible: seat.empty

        Icon { anchors.centerIn: parent; name: "user"; size: 68; color: Theme.faint }
    }
    Tappable { objectName: "openProfile"; anchors.fill: avatar }
    Picture {
        objectName: "vipBadge"
        anchors { left: parent.left; leftMargin: 12; top: parent.top; topMargin: 16 }
        width: 56
        height: 56
        visible: false
        source: "icons/vip"
    }
    Column {
        anchors { left: parent.left; leftMargin: 172; right: parent.right; rightMargin: 20; top: parent.top; topMargin: 30 }
        spacing: 4

        Label { objectName: "name"; width: parent.width; horizontalAlignment: Text.AlignLeft; bold: true }
        Label { objectName: "id"; width: parent.width; horizontalAlignment: Text.AlignLeft; size: Theme.fontSmall; color: Theme.muted }
        Label { objectName: "level"; width: parent.width; horizontalAlignment: Text.AlignLeft; size: Theme.fontSmall; color: Theme.muted }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        spacing: 24

        IconButton { objectName: "invite"; visible: false; icon: "add_user"; kind: "turquoise" }
        IconButton { objectName: "swap"; visible: false; icon: "refresh"; kind: "lapis" }
        IconButton { objectName: "kick"; visible: false; icon: "close"; kind: "red" }
    }
}
