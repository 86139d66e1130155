import QtQuick
import Kit

Dialog {
    objectName: "announcementDialog"
    title: " "  // Keeps the heading's room for the server's title.
    closable: true

    Emblem { icon: "bell" }
    ScrollView {
        width: parent.width
        height: Math.min(description.height, 820)

        Label { id: description; objectName: "description"; width: parent.width; wrap: true }
    }
    Button { objectName: "accept"; width: parent.width }
}
