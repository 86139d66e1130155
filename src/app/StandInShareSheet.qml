// The phone's share sheet as the desktop shows it, labelled so that nobody takes it for the real one.
import QtQuick
import Korvel
import Kit

Dialog {
    objectName: "standInShareSheet"
    title: qsTrId("share_dialog/stand_in_title")
    frameWidth: 980

    Pill { anchors.horizontalCenter: parent.horizontalCenter; kind: "red"; text: qsTrId("share_dialog/stand_in_label") }
    Label { objectName: "subject"; width: parent.width; bold: true }
    Label { objectName: "app"; width: parent.width; size: Theme.fontSmall; color: Theme.muted }
    Picture {
        objectName: "picture"
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.5
        height: width * 0.75
        fillMode: Picture.Fit
    }
    Label { objectName: "text"; width: parent.width; wrap: true; size: Theme.fontSmall; maximumLineCount: 6 }
    ButtonRow {
        Button { objectName: "copy"; kind: "turquoise"; icon: "copy"; text: qsTrId("share_dialog/copy") }
        Button { objectName: "save"; kind: "turquoise"; icon: "download"; text: qsTrId("share_dialog/save") }
    }
    ButtonRow {
        Button { objectName: "mail"; kind: "lapis"; icon: "send"; text: qsTrId("share_dialog/mail") }
        Button { objectName: "message"; kind: "lapis"; icon: "chat"; text: qsTrId("share_dialog/message") }
    }
    Button { objectName: "cancel"; width: parent.width; kind: "night"; text: qsTrId("share_dialog/cancel") }
}
