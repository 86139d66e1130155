// Today's gift: take the coins, or watch a video for twice as many.
import QtQuick
import Kit

Dialog {
    objectName: "dailyRewardDialog"
    title: qsTrId("main_menu/daily_title")
    closable: true

    Emblem { source: "menu/coins" }
    Label { width: parent.width; wrap: true; text: qsTrId("main_menu/daily_claim") }
    Button { objectName: "double"; width: parent.width; icon: "video"; text: qsTrId("main_menu/daily_double") }
    Button { objectName: "claim"; width: parent.width; kind: "lapis"; text: qsTrId("main_menu/daily_plain") }
}
