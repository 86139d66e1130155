// The tournament: its countdown over its standings, or its rules picture, with the player's own place below.
import QtQuick
import Korvel
import Kit

Screen {
    TopBar { id: bar; hasBack: true; title: qsTrId("competition/title") }
    Column {
        id: head
        anchors { top: bar.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 984
        spacing: Theme.gap

        Heading { objectName: "competitionTitle"; width: parent.width; size: Theme.fontTitle; color: Theme.gold }
        Panel {
            objectName: "timePanel"
            width: parent.width
            height: 132

            Row {
                anchors.centerIn: parent
                spacing: 16

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 56; color: Theme.turquoise }
                Label { objectName: "timeTitle"; anchors.verticalCenter: parent.verticalCenter; color: Theme.muted }
                Label { objectName: "remainingTime"; anchors.verticalCenter: parent.verticalCenter; bold: true; size: Theme.fontMedium }
                Label { objectName: "finishedPanel"; anchors.verticalCenter: parent.verticalCenter; bold: true; color: Theme.gold; text: qsTrId("competition/finished") }
            }
        }
        Button { objectName: "toggle"; width: parent.width; height: 112; kind: "lapis"; icon: "info"; text: tableView.visible ? qsTrId("competition/show_rules") : qsTrId("competition/show_table") }
    }
    Item {
        id: tableView
        objectName: "tableView"
        anchors { top: head.bottom; topMargin: Theme.gap; bottom: bar2.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 984

        VirtualList { objectName: "list"; anchors.fill: parent; spacing: 12; row: Component { CompetitionRow {} } }
    }
    Item {
        objectName: "rulesView"
        anchors { top: head.bottom; topMargin: Theme.gap; bottom: bar2.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 984
        visible: false

        Picture { objectName: "rulesImage"; anchors.centerIn: parent; width: parent.width; height: parent.height; fillMode: Picture.Fit }
    }
    Label {
        objectName: "noCompetition"
        anchors.centerIn: parent
        width: 840
        wrap: true
        color: Theme.muted
        visible: false
        text: qsTrId("competition/none")
    }
    Bar {
        id: bar2
        objectName: "playerBar"
        atBottom: true
        height: 180

        Row {
            anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
            spacing: 20

            Column {
                anchors.verticalCenter: parent.verticalCenter
                Label { objectName: "rank"; width: 120; size: Theme.fontLarge; bold: true; color: Theme.gold }
                Label { width: 120; size: Theme.fontMicro; color: Theme.muted; text: qsTrId("competition/your_rank") }
            }
            Avatar { objectName: "avatar"; anchors.verticalCenter: parent.verticalCenter; size: 120 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Row {
                    spacing: 10
                    Picture { objectName: "vip"; width: 44; height: 44; visible: false; source: "items/vip" }
                    Label { objectName: "name"; width: 360; horizontalAlignment: Text.AlignLeft; bold: true }
                }
                Row {
                    width: 414
                    spacing: 8
                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 30; color: Theme.turquoise }
                    Label { objectName: "level"; size: Theme.fontSmall; color: Theme.muted }
                }
            }
        }
        Column {
            anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
            Label { objectName: "score"; anchors.right: parent.right; size: Theme.fontLarge; bold: true }
            Label { anchors.right: parent.right; size: Theme.fontMicro; color: Theme.muted; text: qsTrId("competition/your_score") }
        }
    }
}
