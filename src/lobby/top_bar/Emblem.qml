// A picture in a halo, at the head of a dialog.
import QtQuick
import Korvel
import Kit

Item {
    property alias source: picture.source
    property alias tint: picture.tint

    width: parent.width
    height: 220

    Picture { anchors.centerIn: parent; width: 420; height: 420; source: "ornaments/glow"; tint: Theme.gold; opacity: 0.4 }
    Picture { id: picture; anchors.centerIn: parent; width: 190; height: 190 }
}
