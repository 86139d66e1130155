// The lobby's top bar. With `hasBack` it begins with a button named "back", which is the scene's to bind.
import QtQuick
import Korvel
import Kit

Bar {
    id: bar

    property bool hasBack: false
    // How far the booster's pill hangs below the trim: a scene's first row keeps this much more room above it.
    readonly property real reach: booster.visible ? Math.max(0, column.y + booster.y + booster.height - height) : 0

    objectName: "topMenu"

    IconButton {
        objectName: "back"
        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        visible: bar.hasBack
        icon: "back"
    }
    Avatar {
        id: avatar
        objectName: "playerAvatar"
        anchors { left: parent.left; leftMargin: bar.hasBack ? 148 : 32; verticalCenter: parent.verticalCenter }

        Tappable { objectName: "avatarButton"; anchors.fill: parent }
        Picture {
            objectName: "vipBadge"
            anchors { left: parent.left; top: parent.top; margins: -14 }
            width: 60
            height: 60
            visible: false
            source: "items/vip"

            // Its touch area reaches into the avatar, never out of the window.
            Tappable { objectName: "vipButton"; anchors { left: parent.left; top: parent.top; leftMargin: 18; topMargin: 18 } width: parent.width; height: parent.height }
        }
    }
    Item {
        id: column
        anchors { left: avatar.right; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: Math.min(340, bar.width - wallet.width - avatar.width - avatar.anchors.leftMargin - 84)
        height: 128

        Label {
            objectName: "playerName"
            anchors { left: parent.left; right: parent.right; leftMargin: 4 }
            height: 60
            horizontalAlignment: Text.AlignLeft
            size: Theme.fontBody
            bold: true
        }
        ProgressBar {
            objectName: "xpBar"
            anchors { left: level.horizontalCenter; leftMargin: 14; right: parent.right; verticalCenter: level.verticalCenter }
            height: 42
        }
        Picture {
            id: level
            anchors { left: parent.left; bottom: parent.bottom; bottomMargin: -6 }
            width: 76
            height: 76
            source: "ornaments/medallion"

            Label { objectName: "playerLevel"; anchors { fill: parent; margins: 16 } size: Theme.fontTiny; bold: true; color: Theme.goldLight }
        }
        // How long the experience booster still runs, hanging below the bar. It hides itself when none runs, and must
        // be shown to start.
        Pill {
            id: booster
            objectName: "xpBooster"
            anchors { left: level.right; top: parent.bottom; topMargin: 16 }
            // The words are Persian in both languages, and measure wider than the English font says.
            width: implicitWidth + 32
            height: 56
            size: Theme.fontMicro
            icon: "items/xp"
            textColor: Theme.goldLight
        }
    }
    Row {
        id: wallet
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        spacing: 30

        Counter { objectName: "coinBar"; width: 250; icon: "items/coin" }
        Counter { objectName: "ticketBar"; width: 160; icon: "items/ticket" }
    }
}
