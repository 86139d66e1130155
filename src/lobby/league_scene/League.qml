// The league scene: the list of leagues, its dialogs, and the panel of the search.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit
import "../top_bar"

Screen {
    id: scene

    // On a tall display a list that does not scroll moves to the middle, and its heading with it.
    readonly property real drop: list.scrolling ? 0 : Math.max(0, height - 1920) * 0.4

    Heading {
        id: heading
        objectName: "heading"
        anchors { top: bar.bottom; topMargin: 48 + scene.drop + bar.reach; horizontalCenter: parent.horizontalCenter }
        height: 96
        size: Theme.fontHeadline
        text: qsTrId("league/title")
    }
    Divider { id: rule; anchors { top: heading.bottom; horizontalCenter: parent.horizontalCenter } width: 640 }
    ArrowList {
        id: list
        objectName: "leagues"
        anchors { top: rule.bottom; bottom: footer.top; left: parent.left; right: parent.right }
        anchors { topMargin: scrolling ? 48 : 0; bottomMargin: scrolling ? 56 : 0 }
        padding: (width - 984) / 2
        spacing: 36
        scrolling: false
        staticTop: scene.drop / 6
    }
    Bar {
        id: footer
        atBottom: true

        Label {
            objectName: "description"
            anchors { fill: parent; leftMargin: why.visible ? 160 : Theme.margin; rightMargin: Theme.margin }
            size: Theme.fontSmall
            color: Theme.muted
            wrap: true
        }
        IconButton {
            id: why
            objectName: "whyLocked"
            anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter }
            icon: "help"
        }
    }
    TopMenu { id: bar; hasBack: true }
    // The public chat, which social/ places here.
    Item { objectName: "chatSlot"; anchors { top: bar.bottom; bottom: footer.top; left: parent.left; right: parent.right } }

    Dialog {
        objectName: "mustPlayMoreDialog"
        title: qsTrId("league/must_play_more_title")

        Emblem { source: "leagues/3" }
        Label { objectName: "text"; width: parent.width; wrap: true }
        ButtonRow { Button { objectName: "ok"; text: qsTrId("league/understood") } }
    }
    Dialog {
        objectName: "specialDialog"
        title: qsTrId("league/special_title")
        closable: true

        Item {
            width: parent.width
            height: 300

            Repeater {
                model: [30, 9, 13, 39, 26]

                Picture {
                    required property int index
                    required property int modelData

                    x: (parent.width - width) / 2 + (index - 2) * 96
                    y: 16 + (index - 2) ** 2 * 10
                    width: 170
                    height: 238
                    rotation: (index - 2) * 9
                    source: "cards/faces/card_list_" + modelData
                }
            }
        }
        Label { width: parent.width; wrap: true; text: qsTrId("league/special_text") }
        Button { objectName: "watchVideo"; width: parent.width; kind: "gold"; icon: "video"; text: qsTrId("league/special_video") }
        Button { objectName: "payTicket"; width: parent.width; icon: "items/ticket"; iconSize: 84 }
        Button { objectName: "plainMatch"; width: parent.width; kind: "lapis"; text: qsTrId("league/special_no") }
    }
    FindMatchPanel { objectName: "findMatchPanel" }
    // The dialogs of the shop's offers, which app/ places here.
    Item { objectName: "offerSlot"; anchors.fill: parent }
}
