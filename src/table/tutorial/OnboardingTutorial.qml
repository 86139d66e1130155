// The invitation and the pages, over a veil that keeps taps from the table.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit

Item {
    objectName: "onboardingTutorial"
    anchors.fill: parent
    visible: false
    LayoutMirroring.enabled: Stage.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Blocker {}
    Dialog {
        objectName: "inviteDialog"
        dimmed: false
        title: qsTrId("onboarding/welcome")

        Item {
            id: fan
            width: parent.width
            height: 300

            Repeater {
                model: [{ face: 26, turn: -16 }, { face: 0, turn: 0 }, { face: 13, turn: 16 }]

                Picture {
                    required property var modelData

                    x: (fan.width - width) / 2 + modelData.turn * 5
                    y: Math.abs(modelData.turn) / 2
                    width: 190
                    height: 266
                    rotation: modelData.turn
                    transformOrigin: Item.Bottom
                    source: "cards/faces/card_list_" + modelData.face
                }
            }
        }
        Label { width: parent.width; wrap: true; text: qsTrId("onboarding/invitation") }
        Button { objectName: "startTutorial"; width: parent.width; icon: "book"; text: qsTrId("onboarding/start_tutorial") }
        Button { objectName: "skipTutorial"; width: parent.width; kind: "lapis"; text: qsTrId("onboarding/skip") }
    }
    Dialog {
        id: panel
        objectName: "tutorialPanel"

        property int pageCount: 0
        property int currentPage: 0

        dimmed: false
        closable: true
        title: qsTrId("onboarding/title")

        Picture { objectName: "pagePicture"; width: parent.width; height: 590 }
        Label { objectName: "pageText"; width: parent.width; height: 250; wrap: true; fontSizeMode: Text.Fit }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: panel.pageCount

                Picture {
                    required property int index

                    width: 56
                    height: 56
                    source: "ornaments/star"
                    scale: index === panel.currentPage ? 1 : 0.55
                    opacity: index === panel.currentPage ? 1 : 0.7
                }
            }
        }
        ButtonRow {
            Item { visible: !previous.visible; height: 1 }
            Button { id: previous; objectName: "previousPage"; kind: "lapis"; text: qsTrId("onboarding/previous") }
            Button { objectName: "nextPage"; kind: "turquoise"; text: qsTrId("onboarding/next") }
            Button { objectName: "startGame"; text: qsTrId("onboarding/start_game") }
        }
    }
    // A second tap on a dialog that is fading out must not choose again.
    Blocker { objectName: "closingGuard"; visible: false }
}
