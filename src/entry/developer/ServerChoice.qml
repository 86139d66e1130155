// A tester's choice of servers, before the login.
import QtQuick
import Kit

Screen {
    component Field: Item {
        property alias name: input.objectName
        property alias caption: label.text
        property alias digitsOnly: input.digitsOnly

        width: parent.width
        height: Theme.touch

        Label {
            id: label
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 340
            horizontalAlignment: Text.AlignLeft
            size: Theme.fontSmall
            color: Theme.muted
        }
        Input {
            id: input
            anchors { fill: parent; leftMargin: label.width + Theme.gap }
            size: Theme.fontSmall
        }
    }

    component Section: Panel {
        default property alias rows: column.data

        width: parent.width
        height: column.height + 2 * Theme.gap

        data: Column { id: column; x: Theme.gap; y: Theme.gap; width: parent.width - 2 * x; spacing: 16 }
    }

    TopBar { id: bar; title: qsTrId("server_choice/title") }
    Column {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap

        Tabs {
            width: parent.width

            Tab { id: production; objectName: "isProduction"; text: qsTrId("server_choice/production") }
            Tab { id: development; objectName: "isAdmin"; text: qsTrId("server_choice/development") }
            Tab { id: local; objectName: "useLocalServer"; text: qsTrId("server_choice/local") }
        }
        Section {
            visible: production.checked

            Field { name: "coordinatorZone"; caption: qsTrId("server_choice/coordinator_zone") }
            Field { name: "gameZone"; caption: qsTrId("server_choice/game_zone") }
        }
        Section {
            visible: development.checked

            Tabs {
                width: parent.width

                Tab { objectName: "serverLocationNative"; text: qsTrId("server_choice/native") }
                Tab { objectName: "serverLocationNonNative"; text: qsTrId("server_choice/non_native") }
                Tab { objectName: "serverLocationCustom"; text: qsTrId("server_choice/custom") }
            }
            Column {
                objectName: "testFields"
                width: parent.width
                spacing: 16

                Field { name: "testIp"; caption: qsTrId("server_choice/address") }
                Field { name: "testPort"; caption: qsTrId("server_choice/port"); digitsOnly: true }
                Field { name: "testCoordinatorZone"; caption: qsTrId("server_choice/coordinator_zone") }
                Field { name: "testGameZone"; caption: qsTrId("server_choice/game_zone") }
                Button {
                    objectName: "resetTestServer"
                    width: parent.width
                    height: Theme.touch
                    kind: "lapis"
                    icon: "refresh"
                    text: qsTrId("server_choice/reset")
                }
            }
        }
        Section {
            visible: local.checked

            Field { name: "localCoordinatorZone"; caption: qsTrId("server_choice/coordinator_zone") }
            Field { name: "localGameZone"; caption: qsTrId("server_choice/game_zone") }
        }
        Section {
            Toggle { objectName: "autoPlayGame"; width: parent.width; icon: "robot"; text: qsTrId("server_choice/auto_play") }
        }
    }
    Column {
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap

        Button { objectName: "continue"; width: parent.width; text: qsTrId("server_choice/continue") }
        Button {
            objectName: "wipeAndContinue"
            width: parent.width
            kind: "red"
            icon: "trash"
            text: qsTrId("server_choice/wipe_and_continue")
        }
        Label { objectName: "buildVersion"; width: parent.width; size: Theme.fontTiny; color: Theme.faint }
    }
}
