#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/match/match_config.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "net/connected_game.h"
#include "net/net_manager.h"

namespace korvel {
namespace {

using realtime::EventType;
using testing::ElementsAre;

// Skips the server and the wait: the event is handled before the call returns, so its effects can
// be checked on the next line.
void Raise(const realtime::Event& event) {
    RealtimeConnection::instance->RealtimeEvent(event);
}

TEST(Dispatch, ListenersHearAReplyBeforeItsRoutesAndEndWithTheScene) {
    ConnectedGame game;
    game.Reach();
    std::vector<std::string> heard;
    Routes::joined->Join(ReplyRoutes{{"news", [&](const DataObject&) { heard.push_back("route"); }}});
    NetManager& net = *NetManager::instance;
    Object first, second;
    // The first listener removes itself while the reply is still being handed out, which must not
    // keep the second from hearing it.
    net.AddListener("news", first, [&](const ResponseData& reply) {
        heard.push_back(reply.JsonData);
        net.RemoveListener("news", first);
    });
    net.AddListener("news", second, [&](const ResponseData&) { heard.push_back("second"); });

    game.Push("news", {{"n", 1}});
    game.Push("news");
    game.Reach(SceneNames::FriendGame);
    game.Push("news");
    // The first push gives the JSON, "second" and "route"; the next lacks the removed listener.
    // After the change of scene only the route is left, since listeners end with their scene and
    // routes do not.
    EXPECT_THAT(heard, ElementsAre(R"({"n":1})", "second", "route", "second", "route", "route"));
}

TEST(Dispatch, AFailingRoutineLeavesNoOverlayAndStopsNoLaterReply) {
    ConnectedGame game;
    game.Reach();
    // GetInt fails on the text sent below. HideAfter must take the overlay away all the same.
    Routes::joined->Join(ReplyRoutes{{"bad", [](const DataObject& reply) { reply.GetInt("n"); }, Overlay::HideAfter}});
    WaitingPanel::DisplayWaitingDialog(true);
    game.ExpectError("bad");

    // Send rather than Push, so that no time passes between the two replies and the failing one is
    // directly followed by the other.
    game.Server().Send(game.player, "bad", {{"n", "text"}});
    game.Push("Wallet.OnTicketCountUpdated", {{"ticket", 77}});
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_EQ(PlayerProfileManager::playerProfile->ticket, 77);
}

TEST(Dispatch, AnUnreadableTutorialVersionIsSkipped) {
    ConnectedGame game;
    game.Reach();
    // Cleared so that the count starts at zero: the push itself makes one, and a request for data
    // would make two.
    game.messages.clear();
    WaitingPanel::DisplayWaitingDialog(true);
    game.Push("TutorialDataRequest", {{"cmd", "GetVersion"}, {"language", "fa"}, {"value_TextOnly", "many"}});
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_EQ(game.CountOf("TutorialDataRequest"), 1) << "only the push, and no request for data";
}

TEST(Dispatch, AReplyThatArrivesBetweenTwoScenesReachesTheSecond) {
    ConnectedGame game;
    game.Reach();
    // Nothing waits for the scene here, so the reply comes while the change is still under way.
    Scenes().Load(SceneNames::FriendGame);
    game.Push("ShowToastMessage", {{"message", "Welcome back"}});
    EXPECT_TRUE(game.ShowsText("Welcome back"));
}

TEST(Dispatch, RewardsAreAnnouncedAndOnlyAClaimEndsTheWait) {
    ConnectedGame game;
    game.Reach();
    std::vector<int> heard;
    NetworkManager& network = *NetworkManager::Instance();
    network.serverActiveDailyRewardTimer.Add(network, [&] { heard.push_back(0); });
    // Each signal leaves its own mark in heard: 0 for the timer, the coins for a reward, -1 for
    // the gift code warning, and gold plus end for an activated code, here 700 + 9 = 709.
    network.serverRewardedUserForDailyReward.Add(network, [&](bool, int coin) { heard.push_back(coin); });
    network.giftCodeWarning.Add(network, [&] { heard.push_back(-1); });
    network.giftCodeHasBeenActived.Add(network, [&](int gold, int, int end) { heard.push_back(gold + end); });

    WaitingPanel::DisplayWaitingDialog(true);
    game.Push("UpdateDailyReward", {{"dailyRewardTime", 5.0}});
    EXPECT_TRUE(WaitingPanel::IsDisplayed());
    EXPECT_EQ(PlayerProfileManager::playerProfile->timeNextDaily, 5.0);
    game.Push("UpdateDailyReward", {{"isAdWatched", false}, {"coin", 40}});
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    // An empty reply announces nothing. The next one warns although isInvalidCode is false, so the
    // presence of the key decides.
    game.Push("UpdateDailyReward");
    game.Push("giftCodeReward", {{"isInvalidCode", false}});
    game.Push("giftCodeReward", {{"gold", 700}, {"endOfSubscription", 9}});
    EXPECT_THAT(heard, ElementsAre(0, 40, -1, 709));
}

TEST(Dispatch, ABlockedPlayerIsSentHomeButNotFromALiveTable) {
    using namespace SceneNames;
    const std::string_view cases[][3] = {{SpectatorGamePlay, "blocked", MainMenu},
                                         {SpectatorGamePlay, "done", SpectatorGamePlay},
                                         {GamePlay, "blocked", GamePlay}};
    for (const auto& [scene, status, expected] : cases) {
        // A new game for each case, so that no scene or status carries over.
        ConnectedGame game;
        game.Reach(scene);
        game.Push("chatController", {{"command", "report"}, {"status", std::string(status)}});
        game.RunFor(1.5s);
        EXPECT_EQ(Scenes().ActiveName(), expected) << scene << " " << status;
    }
}

TEST(RoomEvents, TableMessagesReachOnlyALiveTableThatIsNotSilent) {
    ConnectedGame game;
    int received = 0;
    Routes::joined->Join(MessageRoutes{{"wave", [&](const realtime::Event&) { ++received; }}});
    const realtime::Event wave{.type = EventType::PrivateMessage, .message = "wave", .data = {{"roomName", "t"}}};

    game.Reach();
    Raise(wave);
    game.Reach(SceneNames::GamePlay);
    // Without a roomName the message belongs to no table and is not passed on, even at a live
    // table.
    Raise({.type = EventType::PrivateMessage, .message = "wave"});
    EXPECT_EQ(received, 0);
    Raise(wave);
    EXPECT_EQ(received, 1);
    Statics->LastLoadedMatchConfig = std::make_shared<MatchConfig>(MatchConfig{.isTableSilent = true});
    Raise(wave);
    EXPECT_EQ(received, 1);
}

TEST(RoomEvents, AFriendRoomIsRememberedOnlyWhileJoined) {
    ConnectedGame game;
    game.Reach();
    const auto room = std::make_shared<realtime::Room>(realtime::Room{.name = "FriendRoom-1", .isJoined = true});
    // The name cannot be read as a player number, and the events must cope with that.
    const auto guest = std::make_shared<realtime::User>(realtime::User{.name = "no number"});

    Raise({.type = EventType::RoomJoin, .room = room});
    // 120 messages are counted as 99, where the counter stops. The guest's exit that follows
    // leaves both room and count alone.
    for (int i = 0; i < 120; ++i) Raise({.type = EventType::PublicMessage, .room = room});
    Raise({.type = EventType::UserExitRoom, .room = room, .user = guest});
    EXPECT_EQ(Statics->FriendRoom, room);
    EXPECT_EQ(Statics->NumberNewMessagesInTableChat, 99);

    room->isJoined = false;
    // The player's own exit forgets the room and sets the count to zero. A guest entering
    // afterwards must not bring back a room that is no longer joined.
    Raise({.type = EventType::UserExitRoom, .room = room, .user = NetworkManager::Client()->MySelf()});
    Raise({.type = EventType::UserEnterRoom, .room = room, .user = guest});
    EXPECT_EQ(Statics->FriendRoom, nullptr);
    EXPECT_EQ(Statics->NumberNewMessagesInTableChat, 0);
}

// A table's chat box on screen counts its own unseen messages; the manager counts those of a friend room or the watched
// table only while none is there, and no other room's.
TEST(RoomEvents, UnseenTableMessagesAreCountedOnlyWithoutATableChatBox) {
    ConnectedGame game;
    game.Reach();
    Statics->_spectatorRoomId = 7;
    bool boxOnScreen = false;
    Routes::joined->tableChatOnScreen = [&] { return boxOnScreen; };
    const auto friendRoom = std::make_shared<realtime::Room>(realtime::Room{.name = "FriendRoom-1", .isJoined = true});
    // Not joined, but its id equals _spectatorRoomId, which marks it as the watched table.
    const auto watched = std::make_shared<realtime::Room>(realtime::Room{.id = 7, .groupId = "spectator_room"});
    const auto lobby = std::make_shared<realtime::Room>(realtime::Room{.name = "MainRoom", .isJoined = true});

    for (const auto& room : {friendRoom, watched, lobby}) {
        Raise({.type = EventType::PublicMessage, .room = room});
        boxOnScreen = true;
        Raise({.type = EventType::PublicMessage, .room = room});
        boxOnScreen = false;
    }
    // The friend room and the watched table add one each while no box is on screen; their second
    // messages and both of the lobby's add nothing.
    EXPECT_EQ(Statics->NumberNewMessagesInTableChat, 2);
}

}  // namespace
}  // namespace korvel
