// The invitation's share dialog: an app to aim the invitation at, a text message, or the player's own choice.
import QtQuick
import Korvel
import Kit

Dialog {
    title: qsTrId("invite_user/share_title")

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: Theme.gap

        Button { objectName: "whatsApp"; width: 400; kind: "turquoise"; icon: "phone"; text: qsTrId("invite_user/whatsapp") }
        Button { objectName: "telegram"; width: 400; kind: "turquoise"; icon: "send"; text: qsTrId("invite_user/telegram") }
        Button { objectName: "instagram"; width: 400; kind: "turquoise"; icon: "star"; text: qsTrId("invite_user/instagram") }
        Button { objectName: "textMessage"; width: 400; kind: "turquoise"; icon: "chat"; text: qsTrId("invite_user/sms") }
    }
    Button { objectName: "otherApps"; width: parent.width; icon: "share"; text: qsTrId("invite_user/other_apps") }
    Button { objectName: "back"; width: parent.width; kind: "night"; text: qsTrId("invite_user/back") }
}
