// The invite screen: the player's own code with what inviting earns, the friend's code, and sharing.
import QtQuick
import Korvel
import Kit
import "../../lobby/top_bar"

Screen {
    id: scene

    TopMenu { id: bar; hasBack: true }
    Column {
        anchors { top: bar.bottom; topMargin: Theme.margin + 24; horizontalCenter: parent.horizontalCenter }
        width: 984
        spacing: Theme.margin

        Heading { width: parent.width; size: Theme.fontHeadline; text: qsTrId("invite_user/title") }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 760; height: 399; source: "share/banner" }
        Panel {
            width: parent.width
            height: 260

            Label { anchors { top: parent.top; topMargin: 32; horizontalCenter: parent.horizontalCenter } width: parent.width - 64; color: Theme.muted; text: qsTrId("invite_user/your_code") }
            Pill {
                objectName: "ownCode"
                anchors { bottom: parent.bottom; bottomMargin: 40; horizontalCenter: parent.horizontalCenter }
                height: 112
                size: Theme.fontHeadline
                kind: "gold"
                textColor: Theme.ink
                LayoutMirroring.enabled: false
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            Pill { objectName: "rewardCoin"; height: 80; icon: "items/coin"; textColor: Theme.goldLight }
            Pill { objectName: "rewardVip"; height: 80; icon: "items/vip"; textColor: Theme.goldLight }
        }
        Label { objectName: "inviteDescription"; width: parent.width; wrap: true; size: Theme.fontSmall }
        ButtonRow {
            width: parent.width

            Button { objectName: "shareButton"; icon: "share"; text: qsTrId("invite_user/share") }
            Button { objectName: "enterCode"; kind: "lapis"; icon: "key"; text: qsTrId("invite_user/enter_code") }
        }
    }
    Dialog {
        objectName: "codeDialog"
        title: qsTrId("invite_user/code_title")
        closable: true

        Label { width: parent.width; wrap: true; size: Theme.fontSmall; color: Theme.muted; text: qsTrId("invite_user/code_hint") }
        Input { objectName: "codeInput"; width: parent.width; icon: "key"; maxLength: 16; placeholder: qsTrId("invite_user/code_placeholder") }
        ButtonRow {
            Button { objectName: "send"; icon: "send"; text: qsTrId("invite_user/send") }
            Button { objectName: "cancel"; kind: "lapis"; text: qsTrId("invite_user/cancel") }
        }
    }
    ShareMenu { objectName: "shareMenu" }
    Item { objectName: "coinBurst"; anchors.centerIn: parent; property color sparkle: Theme.goldLight }
}
