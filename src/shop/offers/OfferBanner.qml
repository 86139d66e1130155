// The banner of a server's offer, kept across scenes: its picture, the accept button, whose bar shows the time left
// before the banner closes itself, and the reject button.
import QtQuick
import Korvel
import Kit

Item {
    anchors.fill: parent

    Dialog {
        objectName: "offerBanner"
        compact: true
        spacing: 28

        Item {
            width: parent.width
            height: width * 0.65

            Panel { anchors.fill: parent; radius: 24; sunken: true }
            Picture { objectName: "picture"; anchors { fill: parent; margins: 8 } }
        }
        Button {
            objectName: "accept"
            width: parent.width
            kind: "gold"
        }
        ProgressBar { objectName: "progress"; width: parent.width; height: 20; kind: "gold"; fill: 1 }
        Button { objectName: "reject"; width: parent.width; kind: "lapis" }
    }
}
