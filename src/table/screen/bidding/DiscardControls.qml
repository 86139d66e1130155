// What the local hakem sees while choosing the discards.
import QtQuick
import Korvel
import Kit

Item {
    id: controls

    anchors.fill: parent

    Pill {
        objectName: "discardHint"
        x: (parent.width - width) / 2
        y: parent.height - 698
        height: 76
        visible: false
        opacity: finish.visible ? 0 : 1
        size: Theme.fontSmall
        kind: "gold"
    }
    Button {
        id: finish
        objectName: "finishDiscard"
        x: (parent.width - width) / 2
        y: parent.height - 700
        height: 116
        visible: false
        icon: "check"
        text: qsTrId("gameplay/finish_discard")
    }
    Picture {
        id: finger
        objectName: "finger"

        property real travel: 0.15
        readonly property bool guides: true  // so it must leave the words readable

        // From the right of the hand to the middle, past the end of the hint rather than over its words.
        x: 930 - 120 * travel
        y: (controls.height - 420) * (1 - travel) + (controls.height / 2 - 60) * travel
        width: 144
        height: 180
        visible: false
        source: "table/finger"

        SequentialAnimation {
            running: finger.visible && Theme.animated
            loops: Animation.Infinite

            PropertyAction { target: finger; property: "travel"; value: 0 }
            PauseAnimation { duration: 350 }
            NumberAnimation { target: finger; property: "travel"; to: 1; duration: 900; easing.type: Easing.InOutCubic }
            PauseAnimation { duration: 450 }
        }
    }
}
