// One of assets/art/icons in a colour. Icons that point somewhere turn round with the layout.
import QtQuick
import Korvel

Picture {
    property string name
    property real size: 56
    property color color: Theme.text

    width: size
    height: size
    source: name && "icons/" + name
    tint: color
    mirror: LayoutMirroring.enabled && /^(back|arrow|next|previous|send|exit)$/.test(name)
}
