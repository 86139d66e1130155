// A picture in a halo, at the head of a dialog: a sprite, or an icon set in a star.
import QtQuick
import Korvel

Item {
    id: emblem

    property alias source: picture.source
    property alias icon: icon.name
    property color color: Theme.goldLight

    width: parent.width
    height: 220

    Picture { anchors.centerIn: parent; width: 420; height: 420; source: "ornaments/glow"; tint: emblem.color; opacity: 0.35 }
    Picture {
        id: picture
        anchors.centerIn: parent
        width: icon.name ? 220 : 190
        height: width
        source: "ornaments/medallion"

        Icon { id: icon; anchors.centerIn: parent; size: 96; color: emblem.color }
    }
}
