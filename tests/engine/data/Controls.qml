pragma ComponentBehavior: Bound
import QtQuick
import Kit

Screen {
    Column {
        x: 48
        width: 984
        spacing: 24

        Button { objectName: "button"; text: "Play" }
        Label { objectName: "label" }
        Toggle { objectName: "toggle"; text: "Sound" }
        Input { objectName: "code"; maxLength: 4; digitsOnly: true }
        ScrollView { objectName: "list"; width: 984; height: 500 }
        ScrollView {
            objectName: "strip"
            width: 984
            height: 128
            horizontal: true

            Repeater { model: 6; Button { required property int index; objectName: "chip" + index } }
        }
        Tabs {
            objectName: "tabs"
            width: 984
            shown: 2.5

            Repeater { model: 4; Tab { required property int index; objectName: "tab" + index; text: "Tab " + index; checked: index === 0 } }
        }
    }
    Dialog {
        objectName: "dialog"
        title: "Title"
        closable: true

        ButtonRow {
            Button { objectName: "yes" }
            Button { objectName: "no" }
        }
    }
}
