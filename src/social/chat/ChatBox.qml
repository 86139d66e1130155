// A chat box: the list of messages with its jump to the newest and their count, and the input bar with its cool-down,
// or in its place the block countdown or the VIP lock. It fills what it is given.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit

Item {
    id: box

    property real barHeight: 136

    VirtualList {
        objectName: "messages"
        anchors { fill: parent; bottomMargin: box.barHeight + 16 }
        row: Component { MessageRow {} }
        spacing: 0
        marginRows: 2

        // A pointer pressed on the list holds it, wherever it then goes.
        readonly property bool held: hold.active
        PointHandler { id: hold }
    }
    Label {
        objectName: "empty"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -box.barHeight / 2 }
        color: Theme.muted
        wrap: true
        visible: false
        text: qsTrId("chat/no_messages")
    }
    Pill {
        objectName: "status"
        anchors { top: parent.top; topMargin: 16; horizontalCenter: parent.horizontalCenter }
        height: 64
        icon: "wifi"
        visible: false

        Label {
            objectName: "statusText"
            anchors { left: parent.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignLeft
            width: 60
            color: Theme.muted
        }
        text: qsTrId("chat/connecting")
    }
    Button {
        objectName: "goToEnd"
        anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: box.barHeight + 40 }
        width: 104
        height: 104
        kind: "turquoise"
        icon: "down"
        visible: false

        Pill {
            objectName: "newCount"
            anchors { horizontalCenter: parent.right; horizontalCenterOffset: -12; verticalCenter: parent.top; verticalCenterOffset: 8 }
            height: 52
            size: Theme.fontMicro
            kind: "red"
        }
    }

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: box.barHeight

        Item {
            objectName: "inputSection"
            anchors.fill: parent

            Input {
                objectName: "input"
                anchors { left: parent.left; right: send.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                maxLength: 200
                placeholder: qsTrId("chat/placeholder")
            }
            Item {
                id: send
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 112
                height: 112

                IconButton { objectName: "send"; anchors.fill: parent; kind: "gold"; icon: "send" }
                Item {
                    objectName: "coolDown"
                    anchors.fill: parent
                    visible: false

                    Plate { anchors.fill: parent; radius: width / 2; color: Theme.night }
                    Plate {
                        objectName: "coolDownDisc"
                        anchors.fill: parent
                        radius: width / 2
                        borderWidth: 10
                        borderColor: Theme.turquoise
                        fillMethod: Picture.Radial
                    }
                    Label { objectName: "coolDownText"; anchors.centerIn: parent; size: Theme.fontBody; bold: true }
                }
            }
        }
        Pill {
            objectName: "blockPanel"
            anchors.fill: parent
            anchors.margins: 8
            kind: "red"
            icon: "block"
            visible: false

            Label {
                objectName: "blockText"
                anchors { fill: parent; leftMargin: parent.height; rightMargin: 24 }
                size: Theme.fontSmall
                color: Theme.white
                wrap: true
            }
        }
        Pill {
            objectName: "vipLock"
            anchors.fill: parent
            anchors.margins: 8
            kind: "lapis"
            icon: "lock"
            visible: false

            Label {
                anchors { fill: parent; leftMargin: parent.height; rightMargin: 24 }
                size: Theme.fontSmall
                wrap: true
                text: qsTrId("chat/vip_lock")
            }
        }
    }
}
