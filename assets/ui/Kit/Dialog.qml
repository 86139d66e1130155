// A framed column over a dimmed screen, hidden until the game shows it.
import QtQuick
import Korvel

Item {
    id: dialog

    default property alias content: column.data
    property alias title: heading.text
    property alias spacing: column.spacing
    property alias frame: frame
    property bool closable: false
    property bool compact: false  // No ornaments, and no room for them or for a title.
    property bool dimmed: true
    property bool modal: true
    property real frameWidth: 940
    property real padding: 56
    property real offset: 0  // from the middle of the screen, downwards
    readonly property real contentWidth: frameWidth - 2 * padding

    function open() {
        if (visible && Theme.animated)
            opening.restart()
    }

    anchors.fill: parent
    visible: false
    onVisibleChanged: visible ? open() : opening.complete()

    data: [
        Rectangle { anchors.fill: parent; visible: dialog.dimmed; color: Theme.scrim },
        Blocker { visible: dialog.modal },
        Frame {
            id: frame

            property real slide: 0

            anchors.centerIn: parent
            anchors.verticalCenterOffset: dialog.offset + slide
            width: dialog.frameWidth
            height: column.y + column.height + dialog.padding + (dialog.compact ? 0 : 8)
            ornate: !dialog.compact

            Blocker {}
            Picture {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                visible: frame.ornate
                width: 360
                height: 96
                source: "ornaments/crest"
            }
            Heading {
                id: heading
                objectName: "title"
                x: 120
                y: 52
                width: parent.width - 240
                height: 84
            }
            Divider { visible: heading.text !== ""; x: dialog.padding; y: 136; width: dialog.contentWidth }
            Column {
                id: column
                x: dialog.padding
                y: heading.text ? 196 : dialog.padding + (dialog.compact ? 0 : 28)
                width: dialog.contentWidth
                spacing: 36
            }
            IconButton {
                id: close
                objectName: "close"
                anchors { right: parent.right; top: parent.top; margins: -18; topMargin: dialog.compact ? -80 : -18 }
                visible: dialog.closable
                width: 96
                height: 100
                radius: 48
                kind: "red"
                icon: "close"
                iconSize: 44
            }
        },
        // A slide, not a zoom: moving whole pixels is a plain copy, while scaling would redraw every letter.
        NumberAnimation {
            id: opening
            target: frame
            property: "slide"
            from: 70
            to: 0
            duration: 240
            easing.type: Easing.OutBack
        }
    ]
}
