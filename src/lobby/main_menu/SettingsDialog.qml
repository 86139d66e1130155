import QtQuick
import Kit
import "../../core/localization"

Dialog {
    objectName: "settingsDialog"
    title: qsTrId("main_menu/settings")
    closable: true
    spacing: Theme.gap

    Toggle { objectName: "music"; width: parent.width; icon: "music"; text: qsTrId("main_menu/music") }
    Toggle { objectName: "sfx"; width: parent.width; icon: "sound"; text: qsTrId("main_menu/sound_effects") }
    Divider { width: parent.width; height: 48 }
    LanguagePanel {}
    Divider { width: parent.width; height: 48 }
    ButtonRow {
        Button { objectName: "changeName"; height: 112; icon: "edit"; text: qsTrId("main_menu/change_name") }
        Button { objectName: "giftCode"; visible: false; height: 112; icon: "gift"; text: qsTrId("main_menu/gift_code") }
    }
    ButtonRow {
        Button { objectName: "rulesHelp"; visible: false; height: 112; kind: "lapis"; icon: "book"; text: qsTrId("help/rules") }
        Button { objectName: "scoringHelp"; visible: false; height: 112; kind: "lapis"; icon: "score"; text: qsTrId("help/scoring") }
    }
    // The way in puts the account's links here, as the lobby cannot see them.
    Column { objectName: "accountSlot"; width: parent.width }
    Label { objectName: "appMarket"; width: parent.width; size: Theme.fontTiny; color: Theme.muted }
}
