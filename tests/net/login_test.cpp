#include <gmock/gmock.h>

#include "core/statics.h"
#include "engine/application.h"
#include "net/connected_game.h"
#include "net/connection/server_config.h"

namespace korvel {
namespace {

using namespace SceneNames;
using standin::VersionStatus;

constexpr auto kProduction = R"({"serverType": "ProductionServer", "productionServerResolvers":
    [{"type": "BuildTimeAddressProvider", "IP": "coordinator.test", "Port": 9960}]})";

void AnswerGetServerWith(Game& game, DataObject reply) {
    game.Server().On(
        "$getServer", [reply](const auto& request) { request.Reply(reply); }, standin::Server::Zones::Both);
}

TEST(Login, AStoredAccountReachesTheMenuAndItsPasswordNoLog) {
    ConnectedGame game;
    game.Reach();
    EXPECT_TRUE(game.Server().IsOnline(game.player));
    EXPECT_EQ(Statics->ActiveServerGameZone, standin::kGameZone);
    EXPECT_EQ(game.messages.front().params.GetString("timezone"), "00:00:00, utc, (utc) utc, utc, utc, false");
    EXPECT_THAT(game.LogLines(), Each(Not(testing::HasSubstr(game.password))));
}

TEST(Login, ProductionMovesToTheServerThatTheCoordinatorNames) {
    ConnectedGame game(kProduction);
    standin::Server gameServer(game.Network(), {.port = 7000, .passwordRounds = 1});
    auto& account = gameServer.GetAccounts().Create();
    AccountManager::SaveSignupData(
        {.id = std::to_string(account.id), .password = gameServer.GetAccounts().IssuePassword(account)});
    AnswerGetServerWith(game, {{"status", -3}, {"server", DataObject{{"ip", "game.test"}, {"port", 7000}}}});

    game.RunUntil([&] { return Statics->ActiveServerPort != 0; });
    EXPECT_TRUE(gameServer.IsOnline(account.id));
    EXPECT_EQ(Statics->ActiveServerPort, 7000);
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
        game.RunFor(5s);
        EXPECT_FALSE(RealtimeConnection::instance->IsConnected());
        EXPECT_FALSE(game.IsShown("statusBackground"));
    }
}

TEST(Login, ASoftUpdateCanBePutOff) {
    ConnectedGame game;
    game.Server().GetScript().versionStatus = VersionStatus::SoftUpdate;
    game.WaitFor("updateDialog");
    game.RunFor(5s);
    EXPECT_FALSE(game.IsLoggedIn());
    game.Tap("updateDialog/continue");
    game.Reach();
}

TEST(Login, WithoutAServerThePlayerCanTryAgain) {
    ConnectedGame game;
    game.Network().SetOnline(false);
    game.WaitFor("notAvailableDialog", 5s);
    game.Network().SetOnline(true);
    game.Tap("tryAgain");
    game.Reach();
}

TEST(Login, AWrongPasswordEndsInADialog) {
    ConnectedGame game;
    AccountManager::SaveSignupData({.id = std::to_string(game.player), .password = "wrong"});
    game.WaitFor("notAvailableDialog");
    EXPECT_FALSE(game.Server().IsOnline(game.player));
}

TEST(Login, ALossWhileLoadingAsksThePlayerAlsoAfterAPause) {
    for (const bool paused : {false, true}) {
        ConnectedGame game;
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
        const std::int64_t until = forever ? 0 : game.Server().UnixTime() + 51 * 3600 + 600;
        game.Server().GetScript().bans[game.player] = {.reasonFa = "تقلب", .reasonEn = "Cheating", .until = until};
        game.WaitFor("banDialog");
        EXPECT_EQ(game.TextOf("banReason"), "تقلب");
        EXPECT_EQ(game.IsShown("banTimeLeft"), !forever);
        EXPECT_EQ(game.ShowsText("2 روز و 3 ساعت"), !forever);

        game.Server().GetScript().bans.clear();
        game.Tap("banDialog/close");
        game.Tap("connectAgain");
        game.Reach();
    }
}

TEST(Ban, AnUnreadableRecordStillShowsTheNoticeAndDisconnects) {
    for (const char* record : {"go away", R"({"ReasonData": {"Message": "go away"}})"}) {
        ConnectedGame game;
        game.RunUntil([] { return RealtimeConnection::instance->IsConnected(); });
        RealtimeConnection::instance->RealtimeEvent(
            {.type = realtime::EventType::LoginError, .errorCode = 200, .errorMessage = record});
        game.WaitFor("banDialog");
        EXPECT_FALSE(game.IsShown("banReason"));
        EXPECT_FALSE(RealtimeConnection::instance->IsConnected());
    }
}

}  // namespace
}  // namespace korvel
