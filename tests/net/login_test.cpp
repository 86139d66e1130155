#include <filesystem>

#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "net/connected_game.h"
#include "net/connection/server_config.h"
#include "platform/files.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace SceneNames;
using standin::VersionStatus;
using testing::HasSubstr;

constexpr auto kProduction = R"({"serverType": "ProductionServer", "productionServerResolvers":
    [{"type": "BuildTimeAddressProvider", "IP": "coordinator.test", "Port": 9960}]})";

void AnswerGetServerWith(Game& game, DataObject reply) {
    // The handler keeps its own copy of the reply, since it is called long after this function has
    // returned and a reference would dangle.
    game.Server().On(
        "$getServer", [reply](const auto& request) { request.Reply(reply); }, standin::Server::Zones::Both);
}

TEST(Login, AStoredAccountReachesTheMenu) {
    ConnectedGame game;
    game.Reach();
    EXPECT_TRUE(game.Server().IsOnline(game.player));
    EXPECT_EQ(Statics->ActiveServerGameZone, standin::kGameZone);
    // Looks at the first recorded message alone, so the time zone has to travel with that one and
    // not with a later request.
    EXPECT_EQ(game.messages.front().params.GetString("timezone"), "00:00:00, utc, (utc) utc, utc, utc, false");
}

TEST(Login, TheAccountPanelReportsTheFunnelStepsBeforeIt) {
    Game game;
    game.WaitFor("newAccount");
    const auto steps = game.Fakes().analytics.events;
    // Has to stop the test: with fewer than two events, size() - 2 wraps round to a huge index.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_THAT(steps.back(), HasSubstr("ShowEnterPopUp"));
    EXPECT_THAT(steps[steps.size() - 2], HasSubstr("LoadingPageComplete"));
}

TEST(Login, ACardPackThatNeverLoadsGivesWayToTheFirst) {
    ConnectedGame game;
    game.Server().GetAccounts().Find(game.player)->cardPackCode = 99;
    game.Server().GetCatalogue().loginData.Put("cardPacksData", DataArray{DataObject{{"enumId", 99}, {"price", 0}}});
    // Two pauses of 7 s make 14 s, so at this point the last try is at best just starting and pack
    // 99 must still be set. The fall to pack 0 belongs to the ten seconds after it.
    game.RunFor(14s);
    EXPECT_EQ(PlayerProfileManager::playerProfile->cardPackCode, 99) << "two retries, seven seconds apart";
    game.WaitForScene(MainMenu, 10s);
    EXPECT_EQ(PlayerProfileManager::playerProfile->cardPackCode, 0);
    EXPECT_FALSE(Prefs().HasKey("IsRemoteAssetsDownloaded"));
}

// The driver hears every line, as --verbose does.
TEST(Login, ThePasswordReachesNoLogAndNoFile) {
    Game game;
    const int player = SignUp(game);
    // The kick forces a second login with the stored password, and the restart below a third, so
    // later logins are searched as well as the sign-up.
    game.Server().Kick(player);
    game.RunUntil([&] { return game.Server().IsOnline(player); });
    const std::string password = AccountManager::ReadAccountData(true).password;
    // An empty text is found in every string, so without this stop the last check would fail on
    // each line and hide the real cause.
    ASSERT_FALSE(password.empty());
    game.Restart();
    FinishLoading(game);
    // Closing comes before the search, so that whatever the game writes on its way out is searched
    // too.
    game.Close();

    std::vector<std::string> written = game.LogLines();
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
        if (file.is_regular_file()) written.push_back(platform::ReadFile(file.path()));
    }
    EXPECT_THAT(written, Contains(HasSubstr("login to game zone")));
    EXPECT_THAT(written, Contains(HasSubstr("sessionCount")));
    // Each also passes on an empty list; the two finds above prove that there was something to
    // search.
    EXPECT_THAT(written, Each(Not(HasSubstr(password))));
}

TEST(Login, ProductionMovesToTheServerThatTheCoordinatorNames) {
    ConnectedGame game(kProduction);
    standin::Server gameServer(game.Network(), {.port = 7000, .passwordRounds = 1});
    auto& account = gameServer.GetAccounts().Create();
    // Only the second server knows this account and password, so the player being online there
    // proves that the game moved.
    AccountManager::SaveSignupData(
        {.id = std::to_string(account.id), .password = gameServer.GetAccounts().IssuePassword(account)});
    AnswerGetServerWith(game, {{"status", -3}, {"server", DataObject{{"ip", "game.test"}, {"port", 7000}}}});

    game.RunUntil([&] { return Statics->ActiveServerPort != 0; });
    EXPECT_TRUE(gameServer.IsOnline(account.id));
    EXPECT_EQ(Statics->ActiveServerPort, 7000);
    // The server named in the reply lands in coordinatorIp, while serverIp keeps the address that
    // the lookup found.
    EXPECT_EQ(ServerConfig::instance->coordinatorIp, "game.test");
    EXPECT_EQ(ServerConfig::instance->serverIp, "coordinator.test");
}

TEST(Login, AnAnswerWithoutAServerKeepsTheAddressesAndShowsItsStatus) {
    ConnectedGame game(kProduction);
    AnswerGetServerWith(game, {{"status", -4}, {"statusMsg", "Back at six"}});
    game.WaitFor("underConstructDialog");
    EXPECT_TRUE(game.ShowsText("Back at six"));
    EXPECT_EQ(ServerConfig::instance->coordinatorIp, "coordinator.test");
}

TEST(Login, ThreeVersionStatusesEndTheConnection) {
    const std::pair<VersionStatus, const char*> cases[] = {{VersionStatus::HardUpdate, "updateDialog"},
                                                           {VersionStatus::Maintenance, "underConstructDialog"},
                                                           {VersionStatus::Full, "underConstructDialog"}};
    for (const auto& [status, dialog] : cases) {
        ConnectedGame game;
        game.Server().GetScript().versionStatus = status;
        game.WaitFor(dialog);
        // Five more seconds give a reconnect the chance to show itself, either as an open
        // connection or as the status background.
        game.RunFor(5s);
        EXPECT_FALSE(RealtimeConnection::instance->IsConnected());
        EXPECT_FALSE(game.IsShown("statusBackground"));
    }
}

TEST(Login, ASoftUpdateCanBePutOff) {
    ConnectedGame game;
    game.Server().GetScript().versionStatus = VersionStatus::SoftUpdate;
    game.WaitFor("updateDialog");
    // Nothing logs in while the dialog is open, however long the player waits; the tap on continue
    // is what lets the login go on.
    game.RunFor(30s);
    EXPECT_FALSE(game.IsLoggedIn());
    game.Tap("updateDialog/continue");
    game.Reach();
}

TEST(Login, WithoutAServerThePlayerCanTryAgain) {
    ConnectedGame game;
    game.Network().SetOnline(false);
    game.WaitForScene(Loading);
    // The hint comes between one and two seconds after the loading scene, so a quick connection
    // never flashes it, and it has to go when the dialog takes over.
    game.RunFor(1s);
    EXPECT_FALSE(game.IsShown("connectingHint"));
    game.WaitFor("connectingHint", 1s);
    game.WaitFor("notAvailableDialog", 5s);
    EXPECT_FALSE(game.IsShown("connectingHint"));
    game.Network().SetOnline(true);
    game.Tap("tryAgain");
    game.Reach();
}

// Nothing is repeated that the server would refuse again, and no time-out comes later to say otherwise.
TEST(Login, AWrongPasswordLeadsToTheAccountPanel) {
    ConnectedGame game;
    // The id stays valid and only the password is wrong, so the server refuses the login itself.
    AccountManager::SaveSignupData({.id = std::to_string(game.player), .password = "wrong"});
    game.WaitFor("accountPanel/refusal");
    // Longer than the 25 s within which a missing answer brings up its dialog, so a time-out left
    // running would be seen.
    game.RunFor(30s);
    EXPECT_TRUE(game.CanTouch("newAccount"));
    EXPECT_FALSE(game.IsShown("notAvailableDialog"));
    EXPECT_FALSE(game.Server().IsOnline(game.player));
}

TEST(Login, AnAnswerThatNeverComesEndsInADialog) {
    for (const char* lost : {"$getServer", "JoinZoneReceiveData"}) {
        SCOPED_TRACE(lost);
        ConnectedGame game;
        // Zero copies means that the message is lost. The retry has to get through, so the fault
        // must not swallow the next one as well.
        game.Server().GetScript().faults.push_back({.command = lost, .copies = 0});
        game.WaitFor("notAvailableDialog", 25s);
        game.Tap("tryAgain");
        game.Reach();
    }
}

TEST(Login, ASignUpWithoutAnAnswerCanBeRepeated) {
    Game game;
    game.Server().GetScript().faults.push_back({.command = "SignUp", .copies = 0});
    game.WaitFor("newAccount");
    game.Tap("newAccount");
    // The button is locked while the request is open, or a second tap could ask for a second
    // account. It opens again once the game gives up waiting.
    EXPECT_FALSE(game.CanTouch("newAccount"));
    game.RunUntil([&] { return game.CanTouch("newAccount"); });
    SignUp(game);
}

TEST(Login, AnUnknownStatusCountsAsNoAnswer) {
    ConnectedGame game;
    AnswerGetServerWith(game, {{"status", 3}});
    // No dialog after 15 s but one by 25 s shows that the status ran into the time-out, and was
    // not taken as a refusal at once.
    game.RunFor(15s);
    EXPECT_FALSE(game.IsShown("notAvailableDialog"));
    game.WaitFor("notAvailableDialog", 10s);
}

TEST(Login, AnAnswerLostInACutIsAskedForAgain) {
    ConnectedGame game;
    game.Server().GetScript().faults.push_back({.command = "$getServer", .copies = 0});
    // The cut has to come after the message is on record, or the game would simply ask for the
    // first time once the network is back.
    game.RunUntil([&] { return game.CountOf("$getServer") > 0; });
    game.Network().Cut(2s);
    game.WaitFor("retryToConnect");
    game.WaitForScene(MainMenu, 15s);
}

TEST(Login, TheLoadingSceneStartsOverOnAnOpenConnection) {
    ConnectedGame game;
    game.Reach(Loading);
    game.WaitForScene(MainMenu, 15s);
}

TEST(Login, ALossWhileLoadingAsksThePlayerAlsoAfterAPause) {
    for (const bool paused : {false, true}) {
        ConnectedGame game;
        // Losing this message holds the game between login and menu, so the loss below falls while
        // it is still loading.
        game.Server().GetScript().faults.push_back({.command = "JoinZoneReceiveData", .copies = 0});
        game.RunUntil([&] { return game.IsLoggedIn(); });
        paused ? game.Suspend(60s) : game.Server().Kick(game.player);
        game.WaitFor(paused ? "disconnectedText" : "kickedText");
        game.Tap("connectAgain");
        game.Reach();
    }
}

TEST(Ban, TheNoticeGivesTheReasonAndTheTimeLeft) {
    for (const bool forever : {false, true}) {
        ConnectedGame game;
        // 51 hours are 2 days and 3 hours. The extra 600 seconds keep the count at 3 hours while
        // the game starts up, and an end of 0 means a ban without end, which shows no time left.
        const std::int64_t until = forever ? 0 : game.Server().UnixTime() + 51 * 3600 + 600;
        game.Server().GetScript().bans[game.player] = {.reasonFa = "تقلب", .reasonEn = "Cheating", .until = until};
        game.WaitFor("banDialog");
        EXPECT_EQ(game.TextOf("banReason"), "تقلب");
        EXPECT_EQ(game.IsShown("banTimeLeft"), !forever);
        EXPECT_EQ(game.ShowsText("2 روز و 3 ساعت"), !forever);

        // Lifted before the tap, as the new login would otherwise meet the same ban.
        game.Server().GetScript().bans.clear();
        game.Tap("banDialog/close");
        game.Tap("connectAgain");
        game.Reach();
    }
}

TEST(Ban, AnUnreadableRecordStillShowsTheNoticeAndDisconnects) {
    // The first record is no JSON at all, the second is JSON without a usable reason. Both must
    // give the notice without a reason line.
    for (const char* record : {"go away", R"({"ReasonData": {"Message": "go away"}})"}) {
        ConnectedGame game;
        game.RunUntil([] { return RealtimeConnection::instance->IsConnected(); });
        // Handing the event straight to the connection allows a record of any shape. The
        // connection must be open first, or the last check would pass without a disconnect.
        RealtimeConnection::instance->RealtimeEvent(
            {.type = realtime::EventType::LoginError, .errorCode = 200, .errorMessage = record});
        game.WaitFor("banDialog");
        EXPECT_FALSE(game.IsShown("banReason"));
        EXPECT_FALSE(RealtimeConnection::instance->IsConnected());
    }
}

}  // namespace
}  // namespace korvel
