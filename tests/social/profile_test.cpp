// The profiles on the whole client: the own one with its rename and its picture to share, and another player's laid
// over the friends screen, against the stand-in's counters.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/purchase/shop_tab.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "engine/virtual_list.h"
#include "platform/files.h"
#include "shop/screen/shop_list_manager.h"
#include "social/profile/profile_manager.h"
#include "social/request_log.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Profiles : public testing::Test, protected Game {
protected:
    static PlayerProfile& Own() { return *PlayerProfileManager::playerProfile; }

    // The gold league's profile icon in English lies nowhere.
    void HideGoldIcon() {
        // Edits the login data itself, so it is called before SignIn for the sign-in to meet the
        // change.
        DataObject& settings = Server().GetCatalogue().loginData;
        DataArray leagues = settings.GetArray("leaguesData");
        for (realtime::Value& value : leagues) {
            DataObject league = value.AsObject();
            if (league.GetInt("id") != 3) continue;
            // The config is JSON text within the league, so it is parsed, changed and written back
            // as text. Each level is put into the one around it again, up to the settings.
            DataObject config = DataObject::FromJson(league.GetString("config"));
            DataObject images = config.GetObject("en_image");
            // A source of URL that comes with no address leaves the icon with nothing to load.
            images.Put("ProfileIcon", DataObject{{"Source", "URL"}});
            config.Put("en_image", std::move(images));
            value = league.Put("config", config.ToJson());
        }
        settings.Put("leaguesData", std::move(leagues));
    }

    // The edit runs after the defaults, so a test can override any of them. English is selected
    // last, because the tests compare texts in that language.
    void SignIn(bool vip, const std::function<void(standin::Account&)>& edit = {}) {
        SignUpAsRegular(*this, [&](standin::Account& account) {
            account.name = "Sara";
            account.coin = 1000;
            account.changeNameCount = 1;
            account.counters.total = {.games = 7, .wins = 4, .losses = 3};
            account.counters.korvelsMade = 2;
            account.counters.handsAsHakem = 5;
            // The subscription ends 7 * 86400 = 604800 seconds after the server's present time, so
            // it outlasts the test.
            if (vip) account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 7 * 86400;
            if (edit) edit(account);
        });
        Strings().Select(kEnglish);
    }

    // Each call creates a further account with an id of its own, though name and figures repeat.
    // The markup in the name shows whether the screen treats it as plain text.
    standin::Account& Other() {
        standin::Account& other = Server().GetAccounts().Create();
        other.name = "<b>Nima</b>";
        other.level = 9;
        other.avatarCode = 7;
        other.coin = 4321;
        other.counters.total = {.games = 12, .wins = 5, .losses = 7};
        // The leagues add up to the totals above: 2 + 6 + 4 = 12 games, 2 + 1 + 2 = 5 wins and 0 +
        // 5 + 2 = 7 losses. They are written out of order so that the order on the screen has to
        // come from elsewhere.
        other.counters.byLeague = {{3, {.games = 2, .wins = 2}},
                                   {1, {.games = 6, .wins = 1, .losses = 5}},
                                   {2, {.games = 4, .wins = 2, .losses = 2}}};
        other.counters.trumpCuts = 11;
        return other;
    }

    // The friend list of one friend, and its row tapped.
    void TapFriendRow(const standin::Account& other, int avatarCode) {
        // Switches the friend list on and drops its level limit before the scene opens, so that a
        // player of any level finds it.
        Server().GetCatalogue().loginData.Put("isFriendListActive", 1).Put("minLevelUsingFriendList", 0);
        // The message is forged, so the row can carry an avatar code that differs from the
        // account's. A test can then tell whether the avatar on the profile came from the row or
        // from the server's reply.
        Wire().Forge({{"t", "buddyList"},
                      {"buddies", DataArray{DataObject{{"name", std::to_string(other.id)},
                                                       {"isOnline", true},
                                                       {"state", "available"},
                                                       {"variables", DataObject{{"$Name", other.name},
                                                                                {"$AvatarCode", avatarCode},
                                                                                {"$Level", other.level}}}}}},
                      {"variables", DataObject{}}});
        CustomSceneManager::OpenScene(SceneNames::FriendList);
        WaitForScene(SceneNames::FriendList);
        Tap("friendsTab");
        RunFor(0.5s);
        const VirtualList list = Find("myBuddyList");
        // Taps the first row in the list's window, which is the one friend forged above.
        Tap(list.BoundRow(list.Window().first));
    }

    // Waits until the profile is loaded, not until it is active: it lies over the friends screen,
    // which stays the active scene. The second after that leaves time for the server's reply.
    void OpenFromFriendRow(const standin::Account& other, int avatarCode) {
        TapFriendRow(other, avatarCode);
        RunUntil([] { return Scenes().IsLoaded(SceneNames::Profile); }, 5s);
        RunFor(1s);
    }

    void OpenOwn() {
        Tap("profile");
        WaitForScene(SceneNames::Profile);
        RunFor(1s);
    }

    // Waits for the toast to come and then to go, so that it can neither cover the next step nor
    // be taken for a later toast with the same text.
    void ExpectToast(std::string_view key, LocalizeTableName table = LocalizeTableName::toast_message,
                     const FormatArgs& args = {}) {
        const std::string text = GetLocalizedString(key, table, args);
        RunUntil([&] { return ShowsText(text); }, 5s);
        RunUntil([&] { return !ShowsText(text); }, 10s);
    }

    // Built after the Game base, whose server it observes from then on. Asking for a command that
    // was never sent gives an empty list, which is why the tests can check empty() without looking
    // the command up first.
    RequestLog requests{*this};
};

TEST_F(Profiles, TheOwnProfileShowsTheLocalRecordAndTheServersCounters) {
    SignIn(true);
    OpenOwn();
    EXPECT_EQ(TextOf("playerName"), "Sara");
    EXPECT_EQ(TextOf("playerId"), "#" + std::to_string(Own().playerId));
    EXPECT_EQ(TextOf("playerCoin"), "1,000");
    EXPECT_EQ(TextOf("totalCount/value"), "7");
    EXPECT_EQ(TextOf("winCount/value"), "4");
    EXPECT_EQ(TextOf("korvelsMade/value"), "2");
    EXPECT_EQ(TextOf("handsAsHakem/value"), "5");
    EXPECT_FALSE(IsShown("statisticsLock"));
    EXPECT_FALSE(IsShown("sendBuddyRequest"));
    EXPECT_TRUE(IsShown("editName") && IsShown("editAvatar") && IsShown("share"));
    // The waiting overlay has gone by now, since the reply has arrived.
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    // The own profile is asked of the server as well, by the player's own id.
    EXPECT_EQ(requests["Profile.RequestUserProfileData"].back().GetInt("playerId"), Own().playerId);

    Tap("back");
    WaitForScene(SceneNames::MainMenu);
}

// The own profile's wallet leads to the shop's tabs and its badge to the VIP dialog; another player's leads nowhere.
TEST_F(Profiles, TheOwnWalletOpensTheShopsTabsAndTheBadgeTheVipDialog) {
    SignIn(false);
    OpenOwn();
    // The opener is the part of the analytics event that names the button, so the ticket button
    // must log design:store_opened_top_menu_ticket_Profile.
    for (const auto& [button, tab, opener] : {std::tuple{"ticketShop", ShopTab::Ticket, "top_menu_ticket"},
                                              std::tuple{"coinShop", ShopTab::Coin, "top_menu_coin"}}) {
        SCOPED_TRACE(button);
        Tap(button);
        WaitForScene(SceneNames::Shop);
        RunFor(1s);
        EXPECT_EQ(ShopListManager::Instance()->CurrentTab(), tab);
        EXPECT_THAT(Fakes().analytics.events, Contains(fmt::format("design:store_opened_{}_Profile", opener)));
        // Back from the shop has to lead to the profile again, since the next round taps its
        // button there.
        PressBack();
        WaitForScene(SceneNames::Profile);
        RunFor(1s);
    }
    Tap("vip");
    WaitFor("vipDialog");
    PressBack();
    WaitUntilGone("vipDialog");
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::Profile) << "Back closed the dialog first";
    Tap("back");
    WaitForScene(SceneNames::MainMenu);

    OpenFromFriendRow(Other(), 7);
    EXPECT_FALSE(IsShown("coinShop") || IsShown("ticketShop") || IsShown("vip"));
}

TEST_F(Profiles, AnotherPlayersProfileLiesOverTheFriendsScreenLockedWithoutVip) {
    // Has to precede SignIn, which brings the league settings to the client.
    HideGoldIcon();
    SignIn(false);
    const standin::Account& other = Other();
    // The row says avatar 99 while the account has 7, so the avatar shown below reveals which of
    // the two descriptions was used.
    OpenFromFriendRow(other, 99);
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::FriendList);
    EXPECT_EQ(TextOf("playerName"), "<b>Nima</b>") << "a name from another player is plain text";
    EXPECT_EQ(TextOf("playerId"), "#" + std::to_string(other.id));
    EXPECT_EQ(Find("playerAvatar")->Get<std::string>("source"), "avatars/7")
        << "the reply's whole description replaces the caller's";
    EXPECT_TRUE(IsShown("statisticsLock"));
    // Without VIP the coins are masked, though the account holds 4321. The statistics are filled
    // in all the same and only covered by the lock.
    EXPECT_EQ(TextOf("playerCoin"), "••••");
    EXPECT_EQ(TextOf("totalCount/value"), "12") << "filled under the lock";
    EXPECT_EQ(TextOf("trumpCuts/value"), "11");
    EXPECT_FALSE(IsShown("editName") || IsShown("share"));

    // Leagues 3, 1 and 2 are listed by their order, 1, 2, 3, with the backgrounds alternating from the first.
    Tap("leaguesTab");
    std::vector<std::string> names;
    std::vector<bool> alternate;
    // The children are read in their order on the screen. League 1 comes first with alternate
    // false, league 2 second with true.
    for (Ref<Node> row : Find("leagueRows/content")->Children()) {
        names.push_back(row->Name());
        alternate.push_back(row->Get<bool>("alternate"));
    }
    // League 3's icon lies nowhere: it has no row.
    EXPECT_THAT(names, ElementsAre("league1", "league2"));
    EXPECT_THAT(alternate, ElementsAre(false, true));

    EXPECT_FALSE(IsShown("sendBuddyRequest")) << "a friend already";

    PressBack();
    RunFor(0.5s);
    EXPECT_FALSE(Scenes().IsLoaded(SceneNames::Profile));
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::FriendList) << "Back took the profile away first";

    // From a place that no switch gates, such as a chat message, a stranger may be asked to be a friend.
    const standin::Account& stranger = Other();
    // The call names the player Mina while the account has another name, but the request to be a
    // friend goes by id, and that is what the log is checked for.
    ProfileManager::ShowProfile(PublicProfileLocation::undefined,
                                {.id = stranger.id, .name = "Mina", .level = 4, .avatar = 3});
    RunFor(1s);
    Tap("sendBuddyRequest");
    RunFor(0.5s);
    ASSERT_FALSE(requests["BuddyServerRequest"].empty());
    EXPECT_EQ(requests["BuddyServerRequest"].back().GetInt("targetBuddyPlayerID"), stranger.id);
    // Once the request is sent the button goes, so the same player cannot be asked twice from
    // here.
    EXPECT_FALSE(IsShown("sendBuddyRequest"));
}

TEST_F(Profiles, AFriendTablesSeatOpensItsPlayersProfile) {
    SignIn(true);
    const standin::Account& other = Other();
    CreateFriendTable(*this);
    // As the server tells of a guest who has sat down.
    const auto seat = [](const standin::Account& account) {
        return DataObject{{"i", account.id}, {"n", account.name}, {"l", account.level}, {"a", account.avatarCode}}
            .ToJson();
    };
    const auto empty = DataObject{{"i", 0}}.ToJson();
    // The room variable holds all four seats as one JSON text. The doubled braces are fmt's way to
    // write a literal brace, and the four single pairs take the seats.
    Server().GetRooms().SetVariables(
        Statics->FriendRoom->id,
        {{"joined_players", fmt::format(R"({{"Player1": {}, "Player2": {}, "Player3": {}, "Player4": {}}})",
                                        seat(Server().GetAccounts().At(Own().playerId)), seat(other), empty, empty)}});
    RunFor(1s);
    // Seat 1 is the player's own, so the tap must change nothing. The second that passes gives a
    // profile time to appear if one were opened by mistake.
    Tap("Player1/openProfile");
    RunFor(1s);
    EXPECT_FALSE(Scenes().IsLoaded(SceneNames::Profile)) << "the own seat keeps the player at the table";
    Tap("Player2/openProfile");
    RunUntil([] { return Scenes().IsLoaded(SceneNames::Profile); }, 5s);
    RunFor(1s);
    EXPECT_EQ(TextOf("playerId"), "#" + std::to_string(other.id));
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::FriendGame);
    PressBack();
    RunFor(0.5s);
    EXPECT_FALSE(Scenes().IsLoaded(SceneNames::Profile));
    // Back must take away the profile alone: nothing is left on the dialog stack, and the room is
    // not left either.
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 0);
    EXPECT_TRUE(Statics->FriendRoom) << "still at the table";
}

TEST_F(Profiles, AReplyWithoutItsPlayerKeepsTheProfileOfTheOneCalled) {
    SignIn(true);
    const standin::Account& other = Other();
    // The reply is valid and may be shown, but its player has id 0 and no avatar. The description
    // from the friend row therefore stays, and the profile must not turn into the own one with its
    // edit buttons.
    Server().On("Profile.RequestUserProfileData", [](const standin::Request& request) {
        request.Reply({{"isValidData", true}, {"isAllowToShow", true}, {"userGeneralData", DataObject{{"id", 0}}}});
    });
    OpenFromFriendRow(other, 99);
    EXPECT_EQ(TextOf("playerId"), "#" + std::to_string(other.id));
    EXPECT_EQ(TextOf("playerName"), "<b>Nima</b>");
    EXPECT_FALSE(IsShown("editName")) << "still another player's";
    // The row's code 99 was kept, since the reply had no avatar to put in its place, and the
    // picture falls back to avatar 0.
    EXPECT_EQ(Find("playerAvatar")->Get<std::string>("source"), "avatars/0") << "code 99 is no avatar";
}

TEST_F(Profiles, AReplyAfterTheProfileClosedIsDroppedWithItsOverlay) {
    SignIn(true);
    const standin::Account& other = Other();
    // Keeps the request beyond its handler, so that the test decides when the reply goes out: here
    // only after the profile has closed.
    std::optional<standin::Request> held;
    Server().On("Profile.RequestUserProfileData", [&](const standin::Request& request) { held = request; });
    OpenFromFriendRow(other, 7);
    ASSERT_TRUE(held);
    // The overlay stands as long as the reply is owed. Closing the profile has to lift it, because
    // no reply will do so for a screen that is gone.
    EXPECT_TRUE(WaitingPanel::IsDisplayed());
    PressBack();
    RunFor(0.5s);
    EXPECT_FALSE(Scenes().IsLoaded(SceneNames::Profile));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    // The late reply finds no profile. It must neither fail nor bring the overlay back.
    held->Reply({{"isValidData", true}, {"isAllowToShow", true}});
    RunFor(1s);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
}

TEST_F(Profiles, ASwitchedOffPlaceOpensNothing) {
    SignIn(true);
    // The switches are a JSON text within the login data. Only BuddyList is off, the place from
    // which a friend row opens the profile.
    Server().GetCatalogue().loginData.Put(
        "PublicProfileKillSwitchJsonConfig",
        R"({"BuddyList": false, "Leaderboard": true, "FriendGames_ChatList": true, "OnlineGames_ChatList": true,
            "FriendGames_Lobby": true})");
    // The restart makes the client log in anew and read the changed login data. The language is
    // selected again afterwards.
    Restart();
    FinishLoading(*this);
    Strings().Select(kEnglish);
    // Uses TapFriendRow and not OpenFromFriendRow, which would wait for a profile that must not
    // come.
    TapFriendRow(Other(), 7);
    RunFor(1s);
    EXPECT_FALSE(Scenes().IsLoaded(SceneNames::Profile));
}

TEST_F(Profiles, RenamesForItsPriceAndRefusesTheSameName) {
    SignIn(true);
    // The price is this amount times changeNameCount. SignIn sets the count to 1, so the first
    // rename costs 600, and the next one, at count 2, costs 1,200.
    Server().GetCatalogue().loginData.Put("AmountOfPlayerChangeName", 600);
    Restart();
    FinishLoading(*this);
    Strings().Select(kEnglish);
    OpenOwn();
    Tap("editName");
    EXPECT_EQ(TextOf("renameDialog/price"), "600 coins");
    // Spaces at the ends and the case of the letters do not make a new name: this is still Sara.
    // The client refuses it by itself, so no request is logged.
    Type("renameDialog/nameInput", "  SARA ");
    Tap("renameDialog/confirm");
    ExpectToast("toast_change_name_player_duplicated_name");
    EXPECT_TRUE(requests["changeNameAgain"].empty());

    Type("renameDialog/nameInput", "Sahar");
    Tap("renameDialog/confirm");
    RunUntil([&] { return !IsShown("renameDialog"); }, 5s);
    EXPECT_EQ(TextOf("playerName"), "Sahar");
    // 1,000 coins less the price of 600.
    EXPECT_EQ(TextOf("playerCoin"), "400");
    EXPECT_EQ(Own().changeNameCount, 2);
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::Profile);

    Tap("editName");
    EXPECT_EQ(TextOf("renameDialog/price"), "1,200 coins");
    Type("renameDialog/nameInput", "Shirin");
    Tap("renameDialog/confirm");
    // The 400 coins left do not cover 1,200, so the dialog comes up in place of a request, and the
    // log still holds the one from before.
    EXPECT_TRUE(IsShown("notEnoughDialog"));
    EXPECT_EQ(requests["changeNameAgain"].size(), 1u);
}

TEST_F(Profiles, SharesAPictureOfTheProfileThroughTheSheet) {
    SignIn(true);
    OpenOwn();
    // Opens the sheet and waits for it. Choosing a target closes the sheet, so the steps below
    // call this again before each tap on one.
    const auto share = [&] {
        Tap("share");
        RunUntil([&] { return IsShown("standInShareSheet"); }, 5s);
    };
    share();
    EXPECT_EQ(TextOf("standInShareSheet/subject"), "Korvel");
    EXPECT_THAT(TextOf("standInShareSheet/text"), StartsWith("Sara plays Korvel."));
    const std::string picture = platform::ReadFile(platform::JoinPath(DataFolder(), "screenshot.png"));
    // The escape ends after 89, as P is no hexadecimal digit, so the string is the first four
    // bytes of the PNG signature.
    EXPECT_TRUE(picture.starts_with("\x89PNG"));

    Tap("standInShareSheet/copy");
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("standInShareSheet"));
    EXPECT_THAT(Fakes().shareTargets.copied, ElementsAre(HasSubstr("Sara plays Korvel.")));

    share();
    Tap("standInShareSheet/mail");
    share();
    Tap("standInShareSheet/message");
    // Links are kept in the order they were opened, mail first and then the message. The text goes
    // into the address percent-encoded, with a space as %20; only mail has a subject.
    ASSERT_EQ(Fakes().links.opened.size(), 2u);
    EXPECT_THAT(Fakes().links.opened[0], StartsWith("mailto:?subject=Korvel&body=Sara%20plays"));
    EXPECT_THAT(Fakes().links.opened[1], StartsWith("sms:?body=Sara%20plays"));

    share();
    Tap("standInShareSheet/save");
    ASSERT_EQ(Fakes().shareTargets.saved.size(), 1u);
    // The two files are compared inside EXPECT_TRUE, so that a difference does not print the bytes
    // of both pictures.
    EXPECT_TRUE(platform::ReadFile(Fakes().shareTargets.saved[0]) ==
                platform::ReadFile(platform::JoinPath(DataFolder(), "screenshot.png")));
    ExpectToast("saved", LocalizeTableName::share_dialog, {Fakes().shareTargets.saved[0]});
    // With no pictures folder the save fails, which must be told to the player by a toast of its
    // own.
    Fakes().shareTargets.picturesFolder.clear();
    share();
    Tap("standInShareSheet/save");
    ExpectToast("not_saved", LocalizeTableName::share_dialog);

    share();
    PressBack();
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("standInShareSheet"));
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::Profile) << "Back closed only the sheet";
}

// The second is opened straight from the code, since the first covers every list that could open it.
TEST_F(Profiles, AProfileOpenedInPlaceOfAnotherShowsItsOwnPlayer) {
    SignIn(true);
    const standin::Account& other = Other();
    standin::Account& third = Server().GetAccounts().Create();
    third.name = "Reza";
    third.level = 4;
    third.avatarCode = 3;
    OpenFromFriendRow(other, 7);
    // Called while the first profile is still open, so the second has to replace its player, its
    // texts and its overlay.
    ProfileManager::ShowProfile(PublicProfileLocation::undefined,
                                {.id = third.id, .name = third.name, .level = third.level, .avatar = third.avatarCode});
    RunFor(1s);
    EXPECT_EQ(TextOf("playerId"), "#" + std::to_string(third.id));
    EXPECT_EQ(TextOf("playerName"), "Reza");
    EXPECT_FALSE(IsShown("editName")) << "another player's, not the own";
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    // The friends screen is still loaded below, so the path says whose back button is meant.
    Tap("Profile/back");
    RunFor(0.5s);
    EXPECT_FALSE(Scenes().IsLoaded(SceneNames::Profile));
    // Closing clears the target, so nothing of the last player is left for the next profile.
    EXPECT_EQ(ProfileManager::Target().id, 0);
}

}  // namespace
}  // namespace korvel
