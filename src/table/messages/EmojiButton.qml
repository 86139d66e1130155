import QtQuick
import Korvel
import Kit

Tappable {
    id: button

    property alias source: picture.source

    width: parent.width / parent.columns
    height: width + 20

    Picture { id: picture; anchors.centerIn: parent; width: 100; height: 100; scale: button.pressed ? 0.88 : 1 }
}
