import QtQuick
import Kit

Dialog {
    objectName: "standInSignIn"
    title: qsTrId("account/stand_in_title")

    Pill { anchors.horizontalCenter: parent.horizontalCenter; kind: "red"; text: qsTrId("account/stand_in_label") }
    Label { objectName: "note"; width: parent.width; wrap: true; size: Theme.fontSmall }
    Input { objectName: "identity"; width: parent.width; icon: "user"; maxLength: 64; text: "demo-player-1" }
    Button { objectName: "signIn"; width: parent.width; icon: "key"; text: qsTrId("account/stand_in_sign_in") }
    ButtonRow {
        Button { objectName: "fail"; kind: "lapis"; text: qsTrId("account/stand_in_fail") }
        Button { objectName: "cancel"; kind: "lapis"; text: qsTrId("account/stand_in_cancel") }
    }
}
