// The account's part of the settings, spawned into the slot that the settings dialog keeps for it.
import QtQuick
import Kit

Column {
    objectName: "accountLinkPanel"
    width: parent ? parent.width : 0
    spacing: 16

    Button {
        objectName: "connectToGooglePlay"
        visible: false
        width: parent.width
        height: 112
        kind: "turquoise"
        icon: "link"
        text: qsTrId("account/connect_google")
    }
    Button {
        objectName: "connectToApple"
        visible: false
        width: parent.width
        height: 112
        kind: "turquoise"
        icon: "link"
        text: qsTrId("account/connect_apple")
    }
    Pill {
        objectName: "accountLinked"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 72
        icon: "check"
        textColor: Theme.good
        text: qsTrId("account/linked")
    }
    Button {
        objectName: "deleteAccount"
        width: parent.width
        height: Theme.touch
        kind: "flat"
        size: Theme.fontSmall
        textColor: Theme.bad
        icon: "trash"
        text: qsTrId("account/delete")
    }
}
