// The rules of a new friend table, and the way to create it.
import QtQuick
import Kit

ScrollView {
    id: panel

    component Caption: Label { horizontalAlignment: Text.AlignLeft; color: Theme.muted; size: Theme.fontSmall }
    // A row in the middle of the column, which places its children itself.
    component Centered: Item {
        default property alias content: row.data

        height: row.height
        Row { id: row; anchors.horizontalCenter: parent.horizontalCenter; spacing: 24 }
    }

    spacing: 20
    padding: Theme.margin

    Caption { width: panel.innerWidth; objectName: "gameModeCaption"; text: qsTrId("friend_game/card_set") }
    Tabs {
        objectName: "gameModes"
        width: parent.width - 2 * parent.padding
        Tab { objectName: "standard"; text: qsTrId("friend_game/standard"); checked: true }
        Tab { objectName: "joker"; text: qsTrId("friend_game/joker") }
    }
    Caption { width: panel.innerWidth; objectName: "shuffleCaption"; text: qsTrId("friend_game/shuffle") }
    Tabs {
        objectName: "shuffleModes"
        width: parent.width - 2 * parent.padding
        Tab { objectName: "normal"; text: qsTrId("friend_game/normal_shuffle"); checked: true }
        Tab { objectName: "korvel"; text: qsTrId("friend_game/korvel_shuffle") }
    }
    Caption { width: panel.innerWidth; text: qsTrId("friend_game/target_score") }
    Tabs {
        objectName: "targetScores"
        width: parent.width - 2 * parent.padding
        Tab { objectName: "score0" }
        Tab { objectName: "score1" }
        Tab { objectName: "score2" }
        Tab { objectName: "score3" }
    }
    Caption { width: panel.innerWidth; objectName: "speedCaption"; text: qsTrId("friend_game/speed") }
    Tabs {
        objectName: "speedModes"
        width: parent.width - 2 * parent.padding
        Tab { objectName: "speed0" }
        Tab { objectName: "speed1" }
        Tab { objectName: "speed2" }
    }
    Caption { width: panel.innerWidth; text: qsTrId("friend_game/entrance") }
    Centered {
        width: panel.innerWidth
        IconButton { objectName: "feeDown"; icon: "down" }
        Input { objectName: "fee"; width: 360; horizontalAlignment: TextInput.AlignHCenter; icon: "coin"; maxLength: 13 }
        IconButton { objectName: "feeUp"; icon: "up" }
    }
    Centered {
        width: panel.innerWidth
        Label { text: qsTrId("friend_game/prize"); color: Theme.muted; height: 64 }
        Pill { objectName: "reward"; icon: "items/coin"; kind: "gold" }
        Pill { objectName: "ticket"; icon: "items/ticket" }
    }
    Caption { width: panel.innerWidth; text: qsTrId("friend_game/min_level") }
    Centered {
        width: panel.innerWidth
        IconButton { objectName: "levelDown"; icon: "down" }
        Pill { objectName: "level"; width: 300; height: 104; size: Theme.fontBody }
        IconButton { objectName: "levelUp"; icon: "up" }
    }
    Toggle { objectName: "silent"; width: panel.innerWidth; icon: "silent"; text: qsTrId("friend_game/silent") }
    Toggle { objectName: "private"; width: panel.innerWidth; icon: "private"; text: qsTrId("friend_game/private") }
    Panel {
        objectName: "vipLock"
        width: parent.width - 2 * parent.padding
        height: 200
        visible: false
        Row {
            anchors.centerIn: parent
            spacing: 24
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "vip"; size: 96; color: Theme.gold }
            Label { anchors.verticalCenter: parent.verticalCenter; width: 720; wrap: true; text: qsTrId("friend_game/vip_only") }
        }
    }
    Button { objectName: "create"; width: panel.innerWidth; icon: "play"; text: qsTrId("friend_game/create") }
}
