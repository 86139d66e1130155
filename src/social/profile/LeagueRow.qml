// One league's games, wins and losses in a profile; with `heading` the row of captions above them.
import QtQuick
import Korvel
import Kit

Item {
    id: row

    property bool heading: false
    property bool alternate: false

    width: parent?.width ?? 0
    height: heading ? 72 : 120

    Plate {
        anchors.fill: parent
        visible: !row.heading
        radius: Theme.radius
        color: row.alternate ? Theme.lapis : Theme.lapisLight
        endColor: row.alternate ? Theme.night : Theme.lapis
    }
    Picture {
        objectName: "icon"
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        visible: !row.heading
        width: 88
        height: 88
        source: "items/trophy"
    }
    Label {
        objectName: "name"
        anchors { left: parent.left; leftMargin: 128; right: total.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignLeft
        size: row.heading ? Theme.fontSmall : Theme.fontBody
        color: row.heading ? Theme.muted : Theme.text
        bold: !row.heading
        text: row.heading ? qsTrId("profile/league") : ""
    }
    Label {
        id: total
        objectName: "total"
        anchors { right: wins.left; verticalCenter: parent.verticalCenter }
        width: 170
        size: row.heading ? Theme.fontSmall : Theme.fontBody
        color: row.heading ? Theme.muted : Theme.text
        text: row.heading ? qsTrId("profile/games") : ""
    }
    Label {
        id: wins
        objectName: "wins"
        anchors { right: losses.left; verticalCenter: parent.verticalCenter }
        width: 170
        size: row.heading ? Theme.fontSmall : Theme.fontBody
        color: row.heading ? Theme.muted : Theme.good
        text: row.heading ? qsTrId("profile/wins") : ""
    }
    Label {
        id: losses
        objectName: "losses"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 170
        size: row.heading ? Theme.fontSmall : Theme.fontBody
        color: row.heading ? Theme.muted : Theme.bad
        text: row.heading ? qsTrId("profile/losses") : ""
    }
}
