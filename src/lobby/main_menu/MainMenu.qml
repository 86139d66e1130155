pragma ComponentBehavior: Bound
import QtQuick
import Korvel
import Kit
import "../top_bar"
import "../help"
import "../rating"
import "../gift_code"
import "../promotion"
import "../daily_reward"
import "../ads"

Screen {
    // The courtyard's picture carries the wall where it shows, and the top bar covers the rest: the screen's own, a
    // picture the size of the window, would be painted for nothing that shows.
    backdrop.visible: false

    Item {
        id: home
        objectName: "home"
        anchors.fill: parent

        // What a taller screen has to spare.
        readonly property real slack: height - 1920

        Courtyard {
            anchors { fill: parent; topMargin: Theme.barHeight }
            horizon: play.y - Theme.barHeight - 24
            // The logo keeps the place and size that it has on a 9:16 screen, between the side entries: a taller screen
            // lowers the play button by its slack but for the fifth and the fortieth kept under the buttons, and that
            // room goes to the city under the logo.
            logoHorizon: horizon - Math.max(0, home.slack) * (1 - 1 / 5 - 1 / 40)
        }

        // The side entries stand inside the arch's band, where their captions read on the night sky.
        Column {
            anchors { left: parent.left; leftMargin: 96; top: parent.top; topMargin: 560 }
            spacing: Theme.gap

            Medallion { objectName: "dailyReward"; visible: false; icon: "gift"; text: qsTrId("main_menu/daily_reward") }
            Medallion { objectName: "invite"; visible: false; icon: "add_user"; text: qsTrId("main_menu/invite") }
            PromotionButton { visible: false }
        }
        Column {
            anchors { right: parent.right; rightMargin: 96; top: parent.top; topMargin: 560 }
            spacing: Theme.gap

            Medallion {
                objectName: "watch"
                visible: false
                icon: "eye"
                text: qsTrId("main_menu/watch")

                // A friend plays at a table that can be watched.
                Plate {
                    objectName: "liveFriend"
                    anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 50 }
                    width: 36
                    height: 36
                    radius: 18
                    color: Theme.turquoise
                    borderColor: Theme.ivory
                    borderWidth: 3
                    visible: false
                }
            }
            Medallion { objectName: "howToPlay"; visible: false; icon: "book"; text: qsTrId("main_menu/tutorial") }
            // The same entry for newer players, until they have opened it once.
            Medallion {
                objectName: "howToPlayGlow"
                visible: false
                icon: "book"
                text: qsTrId("main_menu/tutorial")

                Picture { z: -1; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -50 } width: 240; height: 240; source: "ornaments/glow"; tint: Theme.goldLight; opacity: 0.85 }
            }
            // The shop's special offer, which app/ places here.
            Item { objectName: "offerSlot"; width: 220; height: 196; visible: false }
        }

        ModeButton {
            id: play
            objectName: "playOnline"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: modes.top; bottomMargin: 32 + home.slack / 40 }
            width: 780
            height: 212
            emblem: "leagues/3"
            title: qsTrId("main_menu/play_online")
            hint: qsTrId("main_menu/play_online_hint")

            TutorialArrow { x: parent.width * 0.56; y: 28 }
        }
        ButtonRow {
            id: modes
            anchors { horizontalCenter: parent.horizontalCenter; bottom: foot.top; bottomMargin: 72 + home.slack / 5 }
            width: play.width
            height: 164

            ModeButton {
                objectName: "practice"
                height: modes.height
                kind: "turquoise"
                emblem: "leagues/5"
                title: qsTrId("main_menu/practice")
                hint: qsTrId("main_menu/practice_hint")
            }
            ModeButton {
                objectName: "friendTables"
                visible: false
                height: modes.height
                kind: "lapis"
                emblem: "leagues/4"
                title: qsTrId("main_menu/friend_tables")
                hint: qsTrId("main_menu/friend_tables_hint")
            }
        }

        Bar {
            id: foot
            atBottom: true
            height: 228

            // They fill the room that few entries leave.
            Repeater {
                model: [-1, 1]

                Divider {
                    required property int modelData

                    anchors { centerIn: parent; horizontalCenterOffset: modelData * (entries.width + width) / 2; verticalCenterOffset: -28 }
                    visible: width > 200
                    width: (foot.width - entries.width) / 2 - 16
                    fillMode: Picture.Crop
                }
            }
            ButtonRow {
                id: entries
                anchors.centerIn: parent
                width: Math.min(foot.width - 32, 280 * visibleChildren.length)
                spacing: 0

                Medallion {
                    objectName: "shop"
                    visible: false
                    icon: "shop"
                    text: qsTrId("main_menu/shop")

                    // The server's badges, coloured as it says.
                    Plate {
                        objectName: "badgeBanner"
                        anchors { top: parent.top; topMargin: 4; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 44 }
                        width: Math.min(parent.width - 24, Math.max(76, title.implicitWidth + 28))
                        height: 40
                        radius: 20
                        borderColor: Theme.ivory
                        borderWidth: 3
                        visible: false

                        Label {
                            id: title
                            objectName: "title"
                            anchors.fill: parent
                            anchors.margins: 6
                            size: Theme.fontTiny
                            bold: true
                        }
                    }
                    Plate {
                        objectName: "badgeBullet"
                        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 50 }
                        width: 36
                        height: 36
                        radius: 18
                        borderColor: Theme.ivory
                        borderWidth: 3
                        visible: false
                    }
                }
                Medallion { objectName: "leaderboard"; visible: false; icon: "trophy"; text: qsTrId("main_menu/leaderboard") }
                Medallion {
                    objectName: "friends"
                    visible: false
                    icon: "friends"
                    text: qsTrId("main_menu/friends")

                    // Unseen friends or requests.
                    Plate {
                        objectName: "newBuddiesBadge"
                        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 50 }
                        width: 36
                        height: 36
                        radius: 18
                        color: Theme.red
                        borderColor: Theme.ivory
                        borderWidth: 3
                        visible: false
                    }
                    // A friend plays at a table that can be watched.
                    Plate {
                        objectName: "liveFriend"
                        anchors { top: parent.top; topMargin: 88; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 54 }
                        width: 48
                        height: 48
                        radius: 24
                        color: Theme.turquoise
                        borderColor: Theme.ivory
                        borderWidth: 3
                        visible: false

                        Icon { anchors.centerIn: parent; name: "eye"; size: 30; color: Theme.night }
                    }
                }
                Medallion { objectName: "profile"; visible: false; icon: "user"; text: qsTrId("main_menu/profile") }
                Medallion { objectName: "groupChat"; icon: "chat"; text: qsTrId("main_menu/group_chat") }
                Medallion { objectName: "support"; icon: "help"; text: qsTrId("main_menu/support") }
                Medallion { objectName: "settings"; icon: "settings"; text: qsTrId("main_menu/settings") }
            }
        }
        TopMenu {}

        Blocker {
            objectName: "tutorialPanel"
            visible: false
            opacity: 0

            Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.8 }
        }
    }

    // What most visits never open is made when first opened; the settings, and the dialogs that open from them, as
    // the settings first open.
    Deferred {
        objectName: "settingsDialog"

        SettingsDialog {}
    }
    Deferred {
        objectName: "rulesHelpDialog"

        HelpDialog { objectName: "rulesHelpDialog" }
    }
    Deferred {
        objectName: "scoringHelpDialog"

        HelpDialog { objectName: "scoringHelpDialog" }
    }
    Deferred {
        objectName: "tutorialDialog"

        TutorialDialog {}
    }
    Deferred {
        objectName: "renameDialog"

        RenameDialog {}
    }
    Deferred {
        objectName: "firstNameDialog"

        FirstNameDialog {}
    }
    Deferred {
        objectName: "referralDialog"

        ReferralDialog {}
    }
    Deferred {
        objectName: "announcementDialog"

        AnnouncementDialog {}
    }
    Deferred {
        objectName: "rateUsDialog"

        RateUsDialog {}
    }
    Deferred {
        objectName: "giftCodeDialog"

        GiftCodeDialog {}
    }
    Deferred {
        objectName: "promotionDialog"

        PromotionDialog {}
    }
    Deferred {
        objectName: "dailyRewardDialog"

        DailyRewardDialog {}
    }
    Deferred {
        objectName: "inviteRewardDialog"

        RewardDialog { objectName: "inviteRewardDialog"; title: qsTrId("main_menu/invite_reward_title") }
    }
    Deferred {
        objectName: "purchaseDialog"

        RewardDialog { objectName: "purchaseDialog"; title: qsTrId("main_menu/purchase_success_title") }
    }
    Deferred {
        objectName: "failDialog"

        Dialog {
            objectName: "failDialog"
            title: qsTrId("shop/fail_title")
            closable: true

            Emblem { source: "menu/coins" }
            Label { width: parent.width; wrap: true; text: qsTrId("shop/fail_text") }
            Button { objectName: "ok"; width: parent.width; text: qsTrId("main_menu/got_it") }
        }
    }
    Dialog {
        objectName: "exitDialog"
        title: qsTrId("main_menu/exit_title")

        Emblem { source: "gifts/0/1"; visible: !banner.visible }
        NativeBanner { id: banner }
        Label { width: parent.width; wrap: true; text: qsTrId("main_menu/exit_question") }
        ButtonRow {
            Button { objectName: "no"; text: qsTrId("main_menu/exit_no") }
            Button { objectName: "yes"; kind: "lapis"; icon: "exit"; text: qsTrId("main_menu/exit_yes") }
        }
    }
    Item { objectName: "coinBurst"; anchors.centerIn: parent; property color sparkle: Theme.goldLight }
}
