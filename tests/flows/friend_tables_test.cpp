#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/feature_configs.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "net/network_manager.h"
#include "net/reply_routes.h"
#include "social/friend_tables/friend_game.h"
#include "social/friend_tables/friend_games_lobby_manager.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;
using realtime::DataObject;

constexpr int kTableNumber = 501;
constexpr char kConfig[] = R"({"FeatureConfigs": {
    "Standard": {"Normal": {"MinEntrance": 100, "MaxEntrance": 2000, "TicketCurrency": 0, "TargetScores": [330, 660]}},
    "Joker": {"Normal": {"MinEntrance": 200, "MaxEntrance": 4000, "TicketCurrency": 1, "TargetScores": [330, 0, 990]}}},
    "IsSpeedModeActive": true, "IsSilentModeActive": true, "IsGameModeActive": true})";

std::string Seat(int id, std::string_view name) {
    return fmt::format(R"({{"i": {}, "n": "{}", "l": 3, "a": 2, "v": false}})", id, name);
}

// The server's side of the tables is played here by hand, so that each answer comes when the test wants it.
class FriendTables : public Test, protected Game {
protected:
    FriendTables() {
        Server().On("friendMatch", [this](const standin::Request& request) {
            asked.push_back(request.params);
            const std::string command = request.params.GetString("command");
            if (command == "createRoom") CreateTable(request.player);
            // Every move of the host is answered with the seats.
            if (command == "changePlayerTeam")
                SetSeats({{"Player1", Seat(id, "Sara")}, {"Player3", Seat(999, "<i>Nima</i>")}});
        });
    }

    void SignIn(bool isVip = true) {
        id = SignUpAsRegular(*this, [&](standin::Account& account) {
            account.coin = 5000;
            account.level = 5;
            account.name = "Sara";
            if (isVip) account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 7 * 86400;
        });
        Strings().Select(kEnglish);
        FriendsGameConfig::Load(kConfig);
        Statics->RoundEntranceValue = 100;
    }

    void OpenScreen() {
        CustomSceneManager::OpenScene(SceneNames::FriendGame);
        WaitForScene(SceneNames::FriendGame);
        RunFor(1s);
    }

    void CreateTable(int host) {
        standin::Room room{.name = "FriendRoom-1", .groupId = "friend_game_lobby", .isGame = true, .maxUsers = 4};
        room.variables = {{"room_id", kTableNumber},
                          {"entranceFee", 700},
                          {"reward", 1400},
                          {"speedMode", "Fast"},
                          {"joined_players", fmt::format(R"({{"Player1": {}}})", Seat(host, "Sara"))}};
        room.members = {host};
        roomId = Server().GetRooms().Create(std::move(room)).id;
    }

    // All four, as the server sends them.
    void SetSeats(std::map<std::string, std::string> seats) {
        std::string json;
        for (const char* seat : {"Player1", "Player2", "Player3", "Player4"}) {
            const std::string player = seats.contains(seat) ? seats.at(seat) : Seat(0, "");
            json += fmt::format("{}\"{}\": {}", json.empty() ? "" : ", ", seat, player);
        }
        Server().GetRooms().SetVariables(roomId, {{"joined_players", "{" + json + "}"}});
    }

    std::string LastCommand() const { return asked.empty() ? "" : asked.back().GetString("command"); }

    int id = 0, roomId = 0;
    std::vector<DataObject> asked;
    standin::Timer pendingFetch;
};

TEST_F(FriendTables, HostCreatesSwapsIsRefusedAStartAndDeletes) {
    SignIn();
    OpenScreen();
    EXPECT_EQ(LastCommand(), "joinMainFriendGameRoom");
    Tap("createTab");
    // The plain cards cost no ticket, though the joker cards do.
    EXPECT_TRUE(IsShown("createPanel/ticket"));
    EXPECT_EQ(TextOf("createPanel/ticket"), "0");
    Tap("joker");
    EXPECT_EQ(TextOf("createPanel/ticket"), "1");
    // A fee as large as an int is held at the pair's top, not overflowed.
    Type("fee", "2147483647");
    PressEnter();
    Tap("silent");
    EXPECT_EQ(TextOf("createPanel/fee"), "4,000");
    EXPECT_EQ(TextOf("createPanel/reward"), "8,000");
    EXPECT_FALSE(CanTouch("createPanel/feeUp"));
    Tap("create");
    RunFor(1s);
    ASSERT_EQ(LastCommand(), "createRoom");
    EXPECT_EQ(asked.back().GetInt("entranceFee"), 4000);
    EXPECT_EQ(asked.back().GetString("game_mode"), "Joker");
    EXPECT_EQ(asked.back().GetString("speedMode"), "Normal");
    EXPECT_TRUE(asked.back().GetBool("isTableSilent"));

    WaitFor("tablePanel");
    EXPECT_EQ(TextOf("tablePanel/tableId"), "#501");
    EXPECT_EQ(TextOf("Player1/name"), "Sara");
    // The seats that the table leaves out are empty, and show no one's face.
    EXPECT_EQ(TextOf("Player4/name"), "--------");
    EXPECT_TRUE(IsShown("Player4/emptySeat"));
    EXPECT_FALSE(IsShown("Player4/avatar"));
    EXPECT_TRUE(IsShown("Player1/avatar"));
    EXPECT_FALSE(IsShown("Player1/emptySeat"));
    EXPECT_EQ(TextOf("speedMode"), "Fast");
    EXPECT_FALSE(IsShown("Player2/kick"));

    SetSeats({{"Player1", Seat(id, "Sara")}, {"Player2", Seat(999, "<i>Nima</i>")}});
    RunUntil([&] { return TextOf("Player2/name") == "<i>Nima</i>"; });
    EXPECT_TRUE(CanTouch("Player2/kick"));
    Tap("Player2/swap");
    RunFor(1.6s);
    EXPECT_EQ(LastCommand(), "changePlayerTeam");
    EXPECT_EQ(asked.back().GetInt("player_position"), 1);
    RunUntil([&] { return TextOf("Player3/name") == "<i>Nima</i>"; });
    EXPECT_EQ(TextOf("Player2/name"), "--------");
    EXPECT_FALSE(IsShown("Player2/avatar"));
    EXPECT_TRUE(IsShown("Player3/avatar"));
    EXPECT_FALSE(IsShown("Player3/emptySeat"));

    Tap("start");
    RunFor(0.5s);
    EXPECT_EQ(LastCommand(), "startGame");
    EXPECT_TRUE(NetworkManager::Instance()->IsGameStarting());
    EXPECT_THAT(Fakes().analytics.events, Contains("resource:sink:coin:700:continuity:startFriendGame"));
    Server().Send(id, "friendMatch",
                  {{"status", "NotReachMinPopulationToStart"}, {"minNumberPlayerToStartFriendGame", 2}});
    WaitFor("alarmDialog");
    EXPECT_TRUE(ShowsText("At least 2 players must sit at the table to start."));
    // A refused start is no start, or invitations would be dropped.
    EXPECT_FALSE(NetworkManager::Instance()->IsGameStarting());

    // Back closes what is open before it asks, and asks once.
    PressBack();
    RunFor(1s);
    EXPECT_FALSE(IsShown("alarmDialog"));
    EXPECT_FALSE(IsShown("alreadyJoinDialog"));
    PressBack();
    WaitFor("alreadyJoinDialog");
    PressBack();
    RunFor(1s);
    EXPECT_FALSE(IsShown("alreadyJoinDialog"));
    EXPECT_TRUE(Statics->FriendRoom);

    // A read of the seats that has to fetch a player, and ends after the host has left, changes nothing.
    Server().On("RequestPlayerDTO", [this](const standin::Request& request) {
        pendingFetch = Server().After(2s, [reply = request.Reply] { reply({{"playerDTO", Seat(999, "Nima")}}); });
    });
    Server().GetRooms().SetVariables(roomId,
                                     {{"joined_players", realtime::Value()}, {"player1", id}, {"player2", 999}});
    RunFor(0.5s);
    Tap("remove");
    WaitFor("alreadyJoinDialog");
    EXPECT_TRUE(ShowsText("Delete the table?"));
    Tap("alreadyJoinDialog/leave");
    WaitFor("createPanel");
    RunFor(3s);
    EXPECT_FALSE(Statics->FriendRoom);
    EXPECT_FALSE(IsShown("tablePanel"));
    EXPECT_TRUE(IsShown("createPanel"));
}

TEST_F(FriendTables, GuestFindsByNumberJoinsAndIsRemoved) {
    SignIn();
    standin::Room table{.name = "FriendRoom-7", .groupId = "friend_game_lobby", .isGame = true, .maxUsers = 4};
    table.variables = {{"room_id", kTableNumber},
                       {"joined_players", fmt::format(R"({{"Player1": {}}})", Seat(999, "Nima"))}};
    roomId = Server().GetRooms().Create(std::move(table)).id;
    Server().On("friendMatch", [this](const standin::Request& request) {
        asked.push_back(request.params);
        const std::string command = request.params.GetString("command");
        if (command == "getRoomInfo") {
            request.Reply(
                {{"status", "info"}, {"realtime_room_id", roomId}, {"room_id", kTableNumber}, {"entranceFee", 900}});
        } else if (command == "joinRoom") {
            Server().GetRooms().Join(roomId, request.player);
            Server().GetRooms().SetVariables(
                roomId, {{"joined_players",
                          fmt::format(R"({{"Player1": {}, "Player2": {}}})", Seat(999, "Nima"), Seat(id, "Sara"))}});
        }
    });
    OpenScreen();
    ASSERT_TRUE(IsShown("joinPanel"));
    Tap("find");
    EXPECT_TRUE(ShowsText("Type the table number"));
    RunFor(5s);
    Type("tableNumber", "5O1");
    Tap("find");
    EXPECT_TRUE(ShowsText("No table has this number"));
    EXPECT_EQ(TextOf("tableNumber"), "");

    Type("tableNumber", " 501 ");
    Tap("find");
    WaitFor("result");
    EXPECT_EQ(TextOf("result/tableId"), "#501");
    Tap("join");
    WaitFor("tablePanel");
    EXPECT_EQ(asked.back().GetInt("roomId"), kTableNumber);
    RunUntil([&] { return TextOf("Player2/name") == "Sara"; });
    EXPECT_TRUE(IsShown("leave"));
    EXPECT_FALSE(IsShown("start"));
    EXPECT_FALSE(IsShown("Player2/kick"));

    // A new table asks first; declined, its creation never comes back with a later leave.
    Tap("createTab");
    Tap("create");
    WaitFor("alreadyJoinDialog");
    EXPECT_TRUE(ShowsText(fmt::format("You are seated at table {}.", roomId)));
    Tap("alreadyJoinDialog/stay");
    RunFor(1s);
    Tap("joinTab");
    Tap("leave");
    WaitFor("alreadyJoinDialog");
    Tap("alreadyJoinDialog/leave");
    WaitFor("search");
    RunFor(2s);
    EXPECT_FALSE(Statics->FriendRoom);
    EXPECT_FALSE(IsShown("alarmDialog"));  // a leave of one's own is no removal
    EXPECT_THAT(
        asked,
        Each(Not(ResultOf([](const DataObject& request) { return request.GetString("command"); }, "createRoom"))));

    Type("tableNumber", "501");
    Tap("find");
    WaitFor("result");
    Tap("join");
    WaitFor("tablePanel");

    Server().GetRooms().Leave(roomId, id);
    WaitFor("alarmDialog");
    EXPECT_TRUE(ShowsText("The host removed you from the table."));
    EXPECT_TRUE(IsShown("joinPanel"));
    EXPECT_FALSE(Statics->FriendRoom);

    // Once the match has started, an exit from the table's room is no removal.
    Tap("alarmDialog/ok");
    Type("tableNumber", "501");
    Tap("find");
    WaitFor("result");
    Tap("join");
    WaitFor("tablePanel");
    Server().GetRooms().SetVariables(roomId, {{"gameStarted", true}});
    RunFor(0.5s);
    Server().GetRooms().Leave(roomId, id);
    RunFor(1s);
    EXPECT_FALSE(IsShown("alarmDialog"));
    EXPECT_FALSE(Statics->FriendRoom);
}

// The wallet's answer reaches the screen through the wallet's event, so the order in which app/ joins the routes of
// the reply means nothing: joined the other way round, the screen still sees the new period.
TEST_F(FriendTables, OnlyAVipCreatesAndBecomingOneOpensTheButtonWhateverTheOrderOfTheRoutes) {
    SignIn(false);
    std::ranges::reverse(Routes::joined->replies);
    OpenScreen();
    Tap("createTab");
    EXPECT_TRUE(IsShown("vipLock"));
    EXPECT_FALSE(IsShown("create"));
    Server().GetAccounts().At(id).endOfSubscription = static_cast<int>(Server().UnixTime()) + 86400;
    NetworkManager::Instance()->PlayerCoinRequest();
    WaitFor("create");
    EXPECT_FALSE(IsShown("vipLock"));
}

// Another screen's choice of the watch tab holds for one opening; the next lands on the join tab.
TEST_F(FriendTables, AWatchTabAskedForOpensOnceAndThenTheJoinTab) {
    SignIn();
    Statics->spectatorGamePlayIsActive = true;
    FriendGame::OnLoadDefaultTab->tab = FriendGame::Tab::Spectator;
    OpenScreen();
    EXPECT_TRUE(IsShown("spectatorPanel"));
    EXPECT_FALSE(IsShown("joinPanel"));

    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    OpenScreen();
    EXPECT_TRUE(IsShown("joinPanel"));
    EXPECT_FALSE(IsShown("spectatorPanel"));
}

// A server that no longer seats the player (its exit was lost, or the table was never its own) says nothing to a
// leave; the screen lets the table go all the same, or the player could never get out.
TEST_F(FriendTables, ALeaveThatTheServerNeverAnswersStillFreesTheScreen) {
    SignIn();
    OpenScreen();
    Tap("createTab");
    Tap("create");
    WaitFor("tablePanel");
    Wire().tamper = [](const DataObject& frame) { return frame.GetString("t") != "userExit"; };
    PressBack();
    WaitFor("alreadyJoinDialog");
    Tap("alreadyJoinDialog/leave");
    RunUntil([] { return !Statics->FriendRoom; }, 10s);
    WaitFor("createPanel");
    EXPECT_FALSE(IsShown("tablePanel"));
    PressBack();
    WaitForScene(SceneNames::MainMenu);
}

// The subscription may not survive a lost connection; a screen that trusted it would list nothing.
TEST_F(FriendTables, ALostConnectionForgetsTheSubscription) {
    SignIn();
    OpenScreen();
    RunUntil([] { return FriendGamesLobbyManager::Instance()->IsSubscribed(); });
    // Longer than the server keeps a broken session.
    Network().Cut(45s);
    RunFor(45.1s);
    Tap("connectAgain");
    RunUntil([this] { return Server().GetRooms().HasSubscribers("friend_game_lobby"); });
    EXPECT_TRUE(FriendGamesLobbyManager::Instance()->IsSubscribed());
}

// A new login seats the player nowhere: the table that the screen showed, and its invitations, are gone with the old
// one.
TEST_F(FriendTables, ANewLoginLetsTheTableGo) {
    SignIn();
    OpenScreen();
    Tap("createTab");
    Tap("create");
    WaitFor("tablePanel");
    Tap("Player2/invite");
    WaitFor("inviteDialog");
    Network().Cut(45s);
    RunFor(45.1s);
    Tap("connectAgain");
    RunUntil([this] { return Server().IsOnline(PlayerProfileManager::playerProfile->playerId); });
    RunFor(2s);
    EXPECT_FALSE(IsShown("tablePanel"));
    EXPECT_FALSE(IsShown("inviteDialog"));
    EXPECT_TRUE(IsShown("createPanel"));
}

}  // namespace
}  // namespace korvel
