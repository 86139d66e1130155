// The desktop's stand-in for a network's rewarded video: it says in words which network and which placement it stands
// in for, and runs for five seconds, above everything.
import QtQuick
import Korvel
import Kit

Rectangle {
    id: ad
    objectName: "standInAd"

    property real progress: 0
    property bool ended: false
    property bool asking: false

    anchors.fill: parent
    color: Theme.curtain

    TapHandler {}
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 96, 820)
        spacing: 32

        Pill { anchors.horizontalCenter: parent.horizontalCenter; kind: "red"; text: qsTrId("global/test_ad") }
        Label { objectName: "network"; width: parent.width; wrap: true; size: Theme.fontLarge; bold: true; color: Theme.white }
        Label { objectName: "placement"; width: parent.width; wrap: true; color: Theme.muted }
        Rectangle {
            width: parent.width
            height: 24
            radius: 12
            color: Theme.line

            Rectangle { width: parent.width * ad.progress; height: parent.height; radius: 12; color: Theme.gold }
        }
        Button { objectName: "skip"; width: parent.width; kind: "lapis"; visible: !ad.ended; text: qsTrId("global/test_ad_skip") }
        Button { objectName: "close"; width: parent.width; visible: ad.ended; icon: "close"; text: qsTrId("global/test_ad_close") }
    }
    Dialog {
        objectName: "leaveDialog"
        visible: ad.asking
        Label { objectName: "leaveText"; width: parent.width; wrap: true }
        ButtonRow {
            Button { objectName: "stay"; kind: "lapis"; text: qsTrId("global/test_ad_stay") }
            Button { objectName: "leave"; icon: "exit"; text: qsTrId("global/test_ad_leave") }
        }
    }
}
