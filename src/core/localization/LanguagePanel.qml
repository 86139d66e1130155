// The choice of language, as wide as what holds it. Its controller is SetActivedLanguage.
import QtQuick
import Kit

Column {
    id: panel

    objectName: "languagePanel"
    width: parent.width
    spacing: Theme.gap

    Item {
        width: parent.width
        height: preview.height

        Icon {
            id: emblem
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            name: "language"
            color: Theme.gold
        }
        Label {
            anchors { left: emblem.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            text: qsTrId("language/title")
        }
        IconButton { id: preview; objectName: "previewLanguages"; anchors.right: parent.right; icon: "eye" }
    }
    // The tiles keep their sides, so that none jumps away from under the finger that chose it.
    Row {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        spacing: Theme.gap

        LanguageChoice { objectName: "english"; width: (panel.width - Theme.gap) / 2; text: "English"; initials: "En" }
        LanguageChoice { objectName: "persian"; width: (panel.width - Theme.gap) / 2; text: "فارسی"; initials: "فا" }
    }
}
