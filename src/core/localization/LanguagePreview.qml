// A page that shows itself in each of four languages. Its controller is LanguageHandler.
import QtQuick
import Kit

Screen {
    property bool rightToLeft: false

    objectName: "languagePreview"
    z: 1000
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    Bar {
        id: bar

        Button {
            id: back
            objectName: "back"
            anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter }
            width: 260
            height: 104
            kind: "lapis"
        }
        Heading {
            objectName: "title"
            anchors { left: back.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        }
    }
    Column {
        id: choices

        anchors { top: bar.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap

        LanguageChoice { objectName: "en"; text: "English"; initials: "En" }
        LanguageChoice { objectName: "ar"; text: "العربية"; initials: "ع" }
        LanguageChoice { objectName: "es"; text: "Español"; initials: "Es" }
        LanguageChoice { objectName: "fa"; text: "فارسی"; initials: "فا" }
    }
    Label {
        anchors { top: choices.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        text: qsTrId("language/preview_note")
        size: Theme.fontSmall
        color: Theme.muted
        wrapMode: Text.Wrap
    }
}
