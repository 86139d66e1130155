// The watch tab: the live tables that the player may watch, the most watched first.
import QtQuick
import Kit

Item {
    Label {
        id: title
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        text: qsTrId("friend_game/live_tables")
        color: Theme.gold
        size: Theme.fontSmall
        horizontalAlignment: Text.AlignLeft
    }
    TableList {
        objectName: "watchables"
        anchors { top: title.bottom; topMargin: 16; bottom: parent.bottom; left: parent.left; right: parent.right }
        row: Component { SpectatorRow {} }
        emptyText: qsTrId("friend_game/no_live_tables")
    }
}
