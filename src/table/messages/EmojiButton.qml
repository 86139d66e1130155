import QtQuick
import Korvel
import Kit

Tappable {
    id: button

    property alias source: picture.source

    width: parent.width / (parent as Grid).columns
    height: 106

    Picture { id: picture; anchors.centerIn: parent; width: 92; height: 92; scale: button.pressed ? 0.88 : 1 }
}
