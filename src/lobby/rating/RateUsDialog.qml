// Asks whether the player likes the game, then offers coins for a rating in the store.
import QtQuick
import Kit

Dialog {
    objectName: "rateUsDialog"
    title: " "  // The controller words it by the dialog's state.

    Emblem { icon: "star" }
    // Only in the second state: the stars that the store asks for.
    Row {
        objectName: "animatedRateUs"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        visible: false

        Repeater {
            model: 5

            Icon {
                id: star

                required property int index

                name: "star"
                size: 88
                color: Theme.goldLight
                onVisibleChanged: if (visible && Theme.animated) pop.restart()

                NumberAnimation {
                    id: pop
                    target: star
                    property: "scale"
                    from: 0.4
                    to: 1
                    duration: 240 + 80 * star.index
                    easing.type: Easing.OutBack
                }
            }
        }
    }
    Label { objectName: "description"; width: parent.width; wrap: true }
    ButtonRow {
        Button { objectName: "cancel"; kind: "lapis" }
        Button { objectName: "confirm"; icon: "star" }
    }
}
