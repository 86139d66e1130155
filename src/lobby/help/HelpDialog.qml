// A help of titled sections, which its handler builds from the server's document.
import QtQuick
import Kit

Dialog {
    closable: true
    frameWidth: 960

    ScrollView { objectName: "sections"; width: parent.width; height: 1240; spacing: Theme.gap }
}
