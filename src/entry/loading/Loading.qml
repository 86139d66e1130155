pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit
import "../account"

Screen {
    id: screen

    Picture {
        anchors { centerIn: logo; verticalCenterOffset: -80 }
        width: 1300
        height: 1300
        source: "ornaments/glow"
        tint: Theme.turquoise
        opacity: 0.2
    }

    // Where the splash has it, so that it does not move between the two scenes. Only a tall account panel lifts it.
    Logo {
        id: logo

        readonly property real abovePanel: accountPanel.offset - (accountPanel.frame.height + height) / 2 - 48

        anchors { centerIn: parent; verticalCenterOffset: accountPanel.visible ? Math.min(-260, abovePanel) : -260 }
        width: 760
    }

    // Each is [x, y, size], from the middle of the emblem.
    Repeater {
        model: [[-400, -300, 72], [380, -370, 52], [440, -60, 36], [-455, 40, 40], [400, 250, 64], [-370, 290, 44], [-190, -440, 34]]

        Picture {
            id: sparkle

            required property var modelData
            required property int index

            x: screen.width / 2 + modelData[0] - width / 2
            y: logo.y + 350 + modelData[1] - height / 2
            width: modelData[2]
            height: width
            source: "ornaments/sparkle"
            tint: Theme.goldLight
            opacity: 0.75

            SequentialAnimation {
                running: progress.visible && loginBar.fill > 0.3 && loginBar.fill < 1 && Theme.animated
                loops: Animation.Infinite
                NumberAnimation { target: sparkle; property: "opacity"; to: 0.15; duration: 500 + sparkle.index * 130; easing.type: Easing.InOutSine }
                NumberAnimation { target: sparkle; property: "opacity"; to: 0.9; duration: 700; easing.type: Easing.InOutSine }
            }
        }
    }

    Repeater {
        model: 4

        Picture {
            required property int index

            x: index === 1 || index === 2 ? screen.width - width - 24 : 24
            y: index >= 2 ? screen.height - height - 24 : 24
            visible: index < 2 || progress.visible
            width: 190
            height: 190
            rotation: (index + 1) * 90
            source: "ornaments/corner"
        }
    }

    Column {
        id: progress
        anchors { horizontalCenter: parent.horizontalCenter; top: logo.bottom; topMargin: 12 }
        visible: !accountPanel.visible
        width: 780
        spacing: Theme.gap

        Label { width: parent.width; color: Theme.muted; text: qsTrId("login_progress/tagline") }
        Item { width: 1; height: (screen.height - 1920) / 4 + 110 }
        Label { objectName: "loginPercent"; width: parent.width; size: Theme.fontLarge; bold: true; color: Theme.goldLight }
        ProgressBar {
            id: loginBar
            objectName: "loginBar"
            width: parent.width
            height: 36
            kind: "gold"

            Picture {
                x: (LayoutMirroring.enabled ? 1 - loginBar.fill : loginBar.fill) * (parent.width - 24) + 12 - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 76
                height: 76
                source: "ornaments/star"
            }
        }
        Label { objectName: "hint"; width: parent.width; height: 64; size: Theme.fontTiny; color: Theme.muted }
        ProgressBar {
            objectName: "preloadBar"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: false
            width: 480
            height: 48
        }
        Pill { objectName: "connectingHint"; anchors.horizontalCenter: parent.horizontalCenter; visible: false; icon: "wifi" }
    }
    Label {
        objectName: "clientDetail"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        size: Theme.fontMicro
        color: Theme.faint
    }

    AccountPanel { id: accountPanel }
}
