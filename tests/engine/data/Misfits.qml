pragma ComponentBehavior: Bound
import QtQuick
import Kit

Screen {
    id: screen

    readonly property string sentence: "A sentence that is far too long for its room"

    Label { objectName: "shrunk"; width: 700; text: screen.sentence }
    ScrollView {
        width: 400
        height: 200

        Repeater { model: 30; Button { width: 400; text: "Row" } }
    }

    Label { objectName: "elided"; width: 200; text: screen.sentence }
    Label { objectName: "squat"; width: 300; height: 60; wrap: true; text: screen.sentence }
    Item { width: 200; height: 100; clip: true; Label { objectName: "masked"; text: screen.sentence } }
    Label { objectName: "overhanging"; x: 900; text: screen.sentence }
    Label { objectName: "untranslated"; text: "main_menu/play" }
    Button { objectName: "sunk"; y: parent.height - 60 }
    DragArea { objectName: "tiny"; width: 200; height: 60 }
}
