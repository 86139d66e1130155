// Lies over goods that have yet to be paid for, and lets them shine through. Its child is the button that buys them.
// Where the goods answer a tap themselves (to point to the offer), `passesTaps` lets it through.
import QtQuick
import Korvel
import Kit

Plate {
    id: offer

    default property alias button: slot.data
    property alias caption: caption
    property bool passesTaps: false

    anchors.fill: parent
    visible: false
    radius: 26
    color: Qt.alpha(Theme.night, 0.4)
    endColor: color

    data: [
        Blocker { visible: !offer.passesTaps },
        Plate {
            objectName: "bar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 108
            radius: 26
            color: Theme.night
            borderColor: Theme.gold
            borderWidth: 2

            Blocker {}
            Icon { id: lock; anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter } name: "lock"; color: Theme.gold }
            Label {
                id: caption
                anchors { left: lock.right; right: slot.left; margins: 20; verticalCenter: parent.verticalCenter }
                size: Theme.fontSmall
                bold: true
            }
            Item { id: slot; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter } width: 240; height: Theme.touch }
        }
    ]
}
