// The friends screen: the requests, the players to befriend with the search, and the friends, each a tab.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit
import "../../lobby/top_bar"

Screen {
    id: scene

    readonly property bool finding: findTab.checked

    component Badge: Plate {
        anchors { top: parent.top; right: parent.right; margins: 10 }
        width: 30
        height: 30
        radius: 15
        color: Theme.red
        borderColor: Theme.ivory
        borderWidth: 3
        visible: false
    }
    component List: VirtualList {
        anchors { top: search.visible ? search.bottom : header.bottom; topMargin: Theme.gap }
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 984
        spacing: 16
        visible: false
    }

    TopMenu { id: bar; hasBack: true }
    Tabs {
        id: tabs
        objectName: "tabs"
        anchors { top: bar.bottom; topMargin: Theme.gap + bar.reach; horizontalCenter: parent.horizontalCenter }

        Tab {
            objectName: "requestTab"
            text: qsTrId("buddy_list/requests")
            checked: true
            Badge { objectName: "newTempBuddiesBadge" }
        }
        Tab { id: findTab; objectName: "findFriendsTab"; text: qsTrId("buddy_list/find") }
        Tab {
            objectName: "friendsTab"
            text: qsTrId("buddy_list/friends")
            Badge { objectName: "newBuddiesBadge" }
        }
    }
    Item {
        id: header
        anchors { top: tabs.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 984
        height: 64

        Label { objectName: "headerRequest"; anchors.fill: parent; size: Theme.fontSmall; color: Theme.muted; text: qsTrId("buddy_list/requests_hint") }
        Label { objectName: "headerFindFriends"; anchors.fill: parent; size: Theme.fontSmall; color: Theme.muted; text: qsTrId("buddy_list/find_hint") }
        Label { objectName: "headerFriends"; anchors.fill: parent; size: Theme.fontSmall; color: Theme.muted; text: qsTrId("buddy_list/friends_hint") }
    }
    Column {
        id: search
        objectName: "searchPanel"
        anchors { top: header.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 984
        spacing: Theme.gap
        visible: false

        Tabs {
            objectName: "searchFriendTypePanel"
            width: parent.width
            height: 96

            Tab { id: byId; objectName: "searchById"; kind: "turquoise"; text: qsTrId("buddy_list/by_id"); checked: true }
            Tab { objectName: "searchByName"; kind: "turquoise"; text: qsTrId("buddy_list/by_name") }
        }
        Row {
            width: parent.width
            spacing: Theme.gap

            Input {
                objectName: "searchUserField"
                width: parent.width - 2 * (104 + Theme.gap) + (clear.visible ? 0 : 104 + Theme.gap)
                icon: "search"
                maxLength: byId.checked ? 10 : 32
                digitsOnly: byId.checked
                placeholder: byId.checked ? qsTrId("buddy_list/search_by_id") : qsTrId("buddy_list/search_by_name")
            }
            IconButton { id: clear; objectName: "deleteResult"; kind: "night"; icon: "close"; visible: false }
            IconButton { objectName: "searchButton"; kind: "gold"; icon: "search" }
        }
    }
    List {
        objectName: "tempBuddyList"
        row: Component { BuddyRow { kind: "request" } }
    }
    List {
        objectName: "suggestedBuddyList"
        row: Component { BuddyRow { kind: "suggested" } }
    }
    List {
        objectName: "searchedBuddyList"
        row: Component { BuddyRow { kind: "searched" } }
    }
    List {
        objectName: "myBuddyList"
        row: Component { BuddyRow { kind: "friend" } }
    }
    Label {
        objectName: "emptyNote"
        anchors { top: search.visible ? search.bottom : header.bottom; topMargin: 160; horizontalCenter: parent.horizontalCenter }
        width: 840
        wrap: true
        color: Theme.muted
        visible: false
    }
    Spinner {
        objectName: "searching"
        anchors { top: search.bottom; topMargin: 120; horizontalCenter: parent.horizontalCenter }
        visible: false
    }

    Dialog {
        objectName: "removeDialog"
        title: qsTrId("buddy_list/remove_title")
        closable: true

        Label { objectName: "question"; width: parent.width; wrap: true }
        ButtonRow {
            Button { objectName: "yes"; kind: "red"; icon: "trash"; text: qsTrId("buddy_list/remove") }
            Button { objectName: "no"; kind: "lapis"; text: qsTrId("buddy_list/keep") }
        }
    }
}
