// A friend match from its making to the table, with the stand-in's own answers: one player in the client, the other a
// plain realtime client beside it.
#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/match/leagues_container.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "standin/match/matches.h"
#include "standin/peer.h"
#include "support/deals.h"
#include "support/journeys.h"
#include "support/table_player.h"

namespace korvel {
namespace {

using namespace testing;
using realtime::DataObject;
using realtime::EventType;

class FriendTableRoad : public Test, protected Game {
protected:
    void SignIn() {
        id = SignUpAsRegular(*this, [&](standin::Account& account) {
            account.coin = 5000;
            account.level = 4;
            account.name = "Sara";
            account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 86400;
            Prefs().SetInt("TutorialsCompleted", 1);
        });
        Strings().Select(kEnglish);
    }

    standin::Peer& Other() {
        if (!other) {
            other.emplace(Network(), Server().Port(), [this] {
                Step();
                other->client.ProcessEvents();
            });
            other->Connected().SignUpAndPlay("other device");
        }
        return *other;
    }

    void OpenTables() { OpenFriendTables(*this); }

    void ExpectBothAtTheTable() {
        WaitForScene(SceneNames::GamePlay, 10s);
        const auto seating = Other().Await(EventType::ExtensionResponse, "findMatch").params;
        EXPECT_EQ(seating.GetString("cmd"), "joinRoom");
        EXPECT_EQ(seating.GetObject("match_config").GetInt("leagueId"), 4);
    }

    // The other player makes a table; its number.
    int HostElsewhere() { return Other().HostFriendTable()->variables.GetInt("room_id"); }

    // Seated in the client at the other player's table; its number.
    int SitAsGuest() {
        SignIn();
        const int number = HostElsewhere();
        OpenTables();
        JoinByNumber(number);
        return number;
    }

    void JoinByNumber(int number) {
        Type("tableNumber", std::to_string(number));
        Tap("find");
        WaitFor("result");
        Tap("join");
        WaitFor("tablePanel");
        RunUntil([this] { return TextOf("Player2/name") == "Sara"; });
    }

    // Its exit reaches the server, and the player's connection breaks before it hears of it.
    void HostLeavesDuringACut() {
        const int roomId = Statics->FriendRoom->id;
        Network().SetDelay(200ms, 250ms);
        Other().client.LeaveRoom(roomId);
        RunUntil([&] { return !std::ranges::count(Server().GetRooms().Find(roomId)->members, Other().id); });
        Network().Cut();
        Network().SetDelay(0s, 0s);
        RunUntil([] { return !Statics->FriendRoom; }, 5s);
        RunUntil([&] { return !Server().GetRooms().Find(roomId); }, 5s);
    }

    int id = 0;
    std::optional<standin::Peer> other;
};

TEST_F(FriendTableRoad, TheHostCreatesInTheClientAndStartsWithAGuest) {
    SignIn();
    OpenTables();
    Tap("createTab");
    Tap("create");
    WaitFor("tablePanel");
    const std::string number = TextOf("tablePanel/tableId").substr(1);

    standin::Peer& guest = Other();
    guest.client.SendExtension("friendMatch", {{"command", "joinRoom"}, {"roomId", std::stoi(number)}});
    guest.Await(EventType::RoomJoin);
    RunUntil([this] { return TextOf("Player2/name") != "--------"; });
    EXPECT_EQ(TextOf("Player2/id"), "#" + std::to_string(guest.id));

    Tap("start");
    WaitFor("countdown");
    ExpectBothAtTheTable();
}

TEST_F(FriendTableRoad, TheGuestJoinsByNumberInTheClientAndTheHostStarts) {
    const int number = SitAsGuest();
    EXPECT_TRUE(IsShown("leave"));

    Other().client.SendExtension("friendMatch", {{"command", "startGame"}, {"roomId", number}});
    WaitFor("countdown");
    ExpectBothAtTheTable();
}

// A seat at a friend table is given up for a league's match, which the player would otherwise miss the start of.
TEST_F(FriendTableRoad, ALeagueSearchLeavesTheFriendTable) {
    SitAsGuest();
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    SitDownInLeague(*this, LeagueItem::BEGINNER);
    const auto exit = Other().Await(EventType::UserExitRoom);
    EXPECT_EQ(exit.user->name, std::to_string(id));
    EXPECT_FALSE(Statics->FriendRoom);
}

// The wait for the server's word on a leave is for that leave alone: a table sat down at again meanwhile stays held.
TEST_F(FriendTableRoad, AGuestWhoLeavesAndSitsDownAgainStaysAtTheTable) {
    const int number = SitAsGuest();
    Tap("leave");
    WaitFor("alreadyJoinDialog");
    Tap("alreadyJoinDialog/leave");
    RunUntil([] { return !Statics->FriendRoom; });
    JoinByNumber(number);
    RunFor(6s);
    ASSERT_TRUE(Statics->FriendRoom);
    EXPECT_THAT(Server().GetRooms().Find(Statics->FriendRoom->id)->members, Contains(id));
    EXPECT_TRUE(IsShown("tablePanel"));
}

// A leave lost with a broken connection is asked again as the screen lets the table go, or the server would still
// seat the player, and take them into the host's match.
TEST_F(FriendTableRoad, ALeaveLostWithTheConnectionIsAskedAgain) {
    SitAsGuest();
    const int roomId = Statics->FriendRoom->id;
    Tap("leave");
    WaitFor("alreadyJoinDialog");
    Network().SetDelay(200ms, 300ms);
    Tap("alreadyJoinDialog/leave");
    Network().Cut();
    Network().SetDelay(0s, 0s);
    RunFor(8s);
    EXPECT_FALSE(Statics->FriendRoom);
    EXPECT_THAT(Server().GetRooms().Find(roomId)->members, Not(Contains(id)));
}

// A resumed connection tells no exit that the cut took: the rooms that it brings say that the player was removed.
TEST_F(FriendTableRoad, ARemovalThatACutHidFreesTheScreen) {
    SitAsGuest();
    const int roomId = Statics->FriendRoom->id;
    Network().SetDelay(200ms, 250ms);
    Other().client.SendExtension("friendMatch", {{"command", "kickUser"}, {"roomId", roomId}, {"kickedUserId", id}});
    RunUntil([&] { return !std::ranges::count(Server().GetRooms().Find(roomId)->members, id); });
    Network().Cut();
    Network().SetDelay(0s, 0s);
    WaitFor("alarmDialog", 5s);
    EXPECT_TRUE(ShowsText("The host removed you from the table."));
    EXPECT_FALSE(Statics->FriendRoom);
    EXPECT_TRUE(IsShown("search"));
}

TEST_F(FriendTableRoad, ARemovalThatACutHidLetsTheTableGoInTheMenu) {
    SitAsGuest();
    const int roomId = Statics->FriendRoom->id;
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    Network().SetDelay(200ms, 250ms);
    Other().client.SendExtension("friendMatch", {{"command", "kickUser"}, {"roomId", roomId}, {"kickedUserId", id}});
    RunUntil([&] { return !std::ranges::count(Server().GetRooms().Find(roomId)->members, id); });
    Network().Cut();
    Network().SetDelay(0s, 0s);
    RunUntil([] { return !Statics->FriendRoom; }, 5s);
}

TEST_F(FriendTableRoad, AGuestIsToldThatTheHostClosedTheTable) {
    SitAsGuest();
    Other().client.LeaveRoom(Statics->FriendRoom->id);
    WaitFor("alarmDialog");
    EXPECT_TRUE(ShowsText("The host left, and the table is closed."));
    EXPECT_TRUE(IsShown("search"));
    EXPECT_FALSE(Statics->FriendRoom);
}

// Nor does it tell the host's exit: the room that it brings has lost its host, so the table is over.
TEST_F(FriendTableRoad, AHostWhoLeftDuringACutClosesTheTable) {
    SitAsGuest();
    HostLeavesDuringACut();
    EXPECT_TRUE(ShowsText("The host left, and the table is closed."));
    EXPECT_TRUE(IsShown("search"));
}

TEST_F(FriendTableRoad, AHostWhoLeftDuringACutLetsTheTableGoInTheMenu) {
    SitAsGuest();
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    HostLeavesDuringACut();
}

// Away from the friend-table screen too, a guest whose host has gone leaves the table.
TEST_F(FriendTableRoad, AGuestInTheMenuFollowsAHostWhoLeft) {
    SitAsGuest();
    const int roomId = Statics->FriendRoom->id;
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    Other().client.LeaveRoom(roomId);
    RunUntil([] { return !Statics->FriendRoom; });
    EXPECT_EQ(Server().GetRooms().Find(roomId), nullptr);
}

// A table that names its seats by variables still has its host on Player1: another guest who leaves is no host.
TEST_F(FriendTableRoad, AGuestInTheMenuStaysWhenAnotherGuestLeaves) {
    const int number = SitAsGuest();
    const int roomId = Statics->FriendRoom->id;
    standin::Peer* heard = nullptr;
    standin::Peer third(Network(), Server().Port(), [&] {
        Step();
        other->client.ProcessEvents();
        if (heard) heard->client.ProcessEvents();
    });
    heard = &third;
    third.Connected().SignUpAndPlay("third device");
    third.client.SendExtension("friendMatch", {{"command", "joinRoom"}, {"roomId", number}});
    third.Await(EventType::RoomJoin);
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    Server().GetRooms().SetVariables(
        roomId,
        {{"joined_players", realtime::Value()}, {"player1", Other().id}, {"player2", id}, {"player3", third.id}});
    RunFor(1s);

    third.client.LeaveRoom(roomId);
    RunFor(2s);
    EXPECT_TRUE(Statics->FriendRoom);
    EXPECT_THAT(Server().GetRooms().Find(roomId)->members, Contains(id));

    Server().GetRooms().SetVariables(roomId, {{"joined_players", realtime::Value()}});
    Other().client.LeaveRoom(roomId);
    RunUntil([] { return !Statics->FriendRoom; });
}

// A player who quits in the middle of a friend match starts again at the menu; the server plays the seat out, and the
// prize that it wins reaches the wallet there, where no end of the match comes.
TEST_F(FriendTableRoad, APrizeWonAfterAQuitReachesTheWalletInTheMenu) {
    Server().GetMatches().script = {.deals = {WinningDeal()}, .bidding = standin::BotBidding::Pass, .handCount = 1};
    SignIn();
    OpenTables();
    Tap("createTab");
    Tap("create");
    WaitFor("tablePanel");
    standin::Peer& guest = Other();
    guest.client.SendExtension(
        "friendMatch", {{"command", "joinRoom"}, {"roomId", std::stoi(TextOf("tablePanel/tableId").substr(1))}});
    guest.Await(EventType::RoomJoin);
    RunUntil([this] { return TextOf("Player2/name") != "--------"; });
    Tap("start");
    WaitForScene(SceneNames::GamePlay, 20s);
    TablePlayer player(*this);
    player.habits.bidsUpTo = 100;
    const auto table = [this] { return Server().GetMatches().TableOf(id); };
    player.PlayUntil([&] { return table() && table()->phase == standin::Phase::Playing; });
    const int roomId = table()->roomId;

    Restart();
    WaitForScene(SceneNames::MainMenu);
    RunUntil([&] { return Server().GetMatches().TableAt(roomId)->phase == standin::Phase::Over; }, 30min);
    ASSERT_EQ(Server().GetMatches().TableAt(roomId)->winningTeam, 0);
    const standin::Account& account = Server().GetAccounts().At(id);
    RunFor(2s);
    EXPECT_EQ(PlayerProfileManager::playerProfile->coin, account.coin);
    EXPECT_EQ(account.coin, 5000 - 100 + 200) << "the fee paid, and the prize won";
}

// Seated at a match, the player is no longer waiting in a lobby room.
TEST_F(FriendTableRoad, ASeatingLeavesTheLobbyRoom) {
    SignIn();
    const int lobby = Server().GetRooms().Create({.name = "Lobby-1", .members = {id}}).id;
    RunUntil([] { return Statics->LobbyRoom != nullptr; });
    RunFor(1s);
    if (IsShown("announcementDialog")) PressBack();
    SitDownInLeague(*this, LeagueItem::BEGINNER);
    RunUntil([&] { return Server().GetRooms().Find(lobby)->members.empty(); });
}

}  // namespace
}  // namespace korvel
