// Rests at the foot of the loading screen, so that the logo stays in view.
import QtQuick
import Kit

Dialog {
    objectName: "accountPanel"
    dimmed: false
    padding: 44
    frameWidth: 960
    offset: Math.min((height - frame.height) / 2 - 72, 270 + frame.height / 2)

    Label {
        objectName: "refusal"
        visible: false
        width: parent.width
        wrap: true
    }
    Column {
        objectName: "loginOptions"
        width: parent.width
        spacing: Theme.gap

        Button {
            objectName: "newAccount"
            width: parent.width
            height: 156
            icon: "play"
            text: qsTrId("account/new_account")
        }
        Label { width: parent.width; size: Theme.fontSmall; color: Theme.muted; text: qsTrId("account/played_before") }
        Button {
            objectName: "loginByGoogle"
            visible: false
            width: parent.width
            height: 112
            kind: "turquoise"
            icon: "key"
            text: qsTrId("account/sign_in_google")
        }
        Button {
            objectName: "loginByApple"
            visible: false
            width: parent.width
            height: 112
            kind: "turquoise"
            icon: "key"
            text: qsTrId("account/sign_in_apple")
        }
        Button {
            objectName: "showDeviceAccounts"
            width: parent.width
            height: 112
            kind: "lapis"
            icon: "phone"
            text: qsTrId("account/device_accounts")
        }
    }
    Column {
        objectName: "deviceAccounts"
        visible: false
        width: parent.width
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 104

            IconButton { objectName: "closeDeviceAccounts"; anchors.left: parent.left; kind: "lapis"; icon: "back" }
            Heading {
                anchors { fill: parent; leftMargin: 120; rightMargin: 120 }
                size: Theme.fontLarge
                text: qsTrId("account/device_accounts")
            }
        }
        Item {
            width: parent.width
            height: Math.max(346, Math.min(list.contentHeight, 540))

            ScrollView { id: list; anchors.fill: parent }
            Label {
                objectName: "noDeviceAccounts"
                // At the top of its room: a toast at the foot of the screen says the same, and would cover it.
                anchors { left: parent.left; right: parent.right; top: parent.top }
                wrap: true
                size: Theme.fontSmall
                color: Theme.muted
                text: qsTrId("account/no_device_accounts")
            }
        }
    }
}
