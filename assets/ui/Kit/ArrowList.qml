// A column with an arrow at either end, for a ScrollViewArrowHandler. Its children lie in the item named "content".
import QtQuick

Item {
    id: list

    default property alias content: scroll.content
    property alias spacing: scroll.spacing
    property alias padding: scroll.padding
    property bool scrolling: true
    property real staticTop: 120  // how much lower it starts while it does not scroll

    component Arrow: IconButton {
        property bool shown: false
        property bool scrolling: true

        anchors.horizontalCenter: parent.horizontalCenter
        width: 144
        height: 72
        iconSize: 44
        radius: 36
        kind: "turquoise"
        visible: opacity > 0 && scrolling
        opacity: shown ? 1 : 0

        Behavior on opacity { enabled: Theme.animated; NumberAnimation { duration: 200 } }
    }

    data: [
        ScrollView {
            id: scroll
            objectName: "scroll"
            anchors { fill: parent; topMargin: list.scrolling ? 0 : list.staticTop }
            interactive: list.scrolling
            clip: list.scrolling
        },
        Arrow { objectName: "topArrow"; y: -height / 2; icon: "up"; scrolling: list.scrolling },
        Arrow { objectName: "bottomArrow"; y: list.height - height / 2; icon: "down"; scrolling: list.scrolling }
    ]
}
