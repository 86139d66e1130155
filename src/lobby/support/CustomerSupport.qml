// The support page, which fills the screen; the spinner shows until the page draws over it.
import QtQuick
import Kit

Screen {
    Spinner { anchors.centerIn: parent; size: 160 }
    Item { objectName: "page"; anchors.fill: parent }
}
