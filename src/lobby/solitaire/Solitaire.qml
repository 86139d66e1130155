// The offline solitaire: its board under a bar with the way out and a new deal.
import QtQuick
import Kit

Screen {
    id: scene

    // Releasing Q wins at once, as the game has always let a tester do.
    signal quickWin

    focus: true
    Keys.onReleased: (event) => { if (event.key === Qt.Key_Q && !event.isAutoRepeat) scene.quickWin() }
    backdrop.color: Theme.felt
    backdrop.edgeColor: Theme.feltEdge

    TopBar {
        id: bar
        title: qsTrId("solitaire/title")

        IconButton { objectName: "close"; anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter } kind: "night"; icon: "close" }
        IconButton { objectName: "newGame"; anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter } kind: "gold"; icon: "shuffle" }
    }
    Item {
        objectName: "board"
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        DragArea { objectName: "grip"; anchors.fill: parent; z: 1000 }
    }
    Panel {
        objectName: "wonPanel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 }
        width: 860
        height: 300
        visible: false
        z: 10

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Heading { width: 760; color: Theme.gold; size: Theme.fontTitle; text: qsTrId("solitaire/won") }
            Button { objectName: "again"; anchors.horizontalCenter: parent.horizontalCenter; icon: "shuffle"; text: qsTrId("solitaire/again") }
        }
    }
    Dialog {
        objectName: "closeDialog"
        title: qsTrId("solitaire/close_title")

        Label { width: parent.width; wrap: true; text: qsTrId("solitaire/close_question") }
        ButtonRow {
            Button { objectName: "cancel"; kind: "lapis"; text: qsTrId("solitaire/stay") }
            Button { objectName: "confirm"; icon: "exit"; text: qsTrId("solitaire/leave") }
        }
    }
}
