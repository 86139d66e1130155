import QtQuick
import Kit

Dialog {
    objectName: "notJoined"
    z: 4
    title: qsTrId("gameplay/not_joined_title")

    Emblem { icon: "friends" }
    Label { width: parent.width; wrap: true; text: qsTrId("gameplay/not_joined") }
    Button { objectName: "confirm"; width: parent.width; icon: "exit"; text: qsTrId("gameplay/leave") }
}
