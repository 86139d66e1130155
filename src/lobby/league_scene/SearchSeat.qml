// A seat on the search panel. While it is being filled, faces flick past behind a question mark.
import QtQuick
import Korvel
import Kit

Item {
    id: seat

    property bool searching: false
    property color ringColor: Theme.gold
    property int firstFace: 0
    property int face: 0

    width: 400
    height: 380

    NumberAnimation { target: seat; property: "face"; running: seat.searching && seat.visible && Theme.animated; from: 0; to: 8; duration: 1100; loops: Animation.Infinite }

    Avatar {
        id: avatar
        objectName: "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !seat.searching
        size: 280
        ringColor: seat.ringColor
    }
    Avatar {
        anchors.centerIn: avatar
        visible: seat.searching
        size: avatar.size
        ringColor: Theme.faint
        source: "avatars/" + (seat.firstFace + seat.face % 8)
        dim: 0.65

        Heading { anchors.centerIn: parent; size: Theme.fontGiant; text: qsTrId("league/unknown") }
    }
    Picture {
        anchors { left: avatar.left; top: avatar.top; margins: -12 }
        width: 108
        height: 108
        source: "ornaments/medallion"

        Heading { objectName: "level"; anchors { fill: parent; margins: 22 } size: Theme.fontBody }
    }
    Pill {
        objectName: "name"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 360
        height: 80
        textColor: seat.searching ? Theme.faint : Theme.text
    }
}
