// A guest who waits in the main menu while others sit down at the friend table and the host starts: the notice of
// each newcomer, the count to the match, and the table's room left with the match. The host and the newcomers are
// plain realtime clients beside the client.
#include <gmock/gmock.h>

#include "core/match/leagues_container.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "net/connection/realtime_connection.h"
#include "net/network_manager.h"
#include "social/buddies/buddy_list_api.h"
#include "social/friend_tables/friend_joined_notif.h"
#include "standin/match/matches.h"
#include "standin/peer.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;
using realtime::EventType;

class JoinedNotice : public Test, protected Game {
protected:
    explicit JoinedNotice(GameOptions options = {}) : Game(std::move(options)) {}

    standin::Peer& NewPeer() {
        standin::Peer& peer = peers.emplace_back(Network(), Server().Port(), [this] { StepAll(); });
        peer.Connected().SignUpAndPlay("device " + std::to_string(peers.size()));
        return peer;
    }

    void StepAll() {
        Step();
        for (standin::Peer& peer : peers) peer.client.ProcessEvents();
    }

    // In the main menu, seated at a table that the first peer hosts.
    void WaitAsGuest() {
        id = SignUpAsRegular(*this, [](standin::Account& account) {
            account.coin = 5000;
            account.level = 4;
        });
        Strings().Select(kEnglish);
        standin::Peer& host = NewPeer();
        number = host.HostFriendTable()->variables.GetInt("room_id");
        NetworkManager::Instance()->SendFriendMatchRequest({{"command", "joinRoom"}, {"roomId", number}});
        RunUntil([] { return Statics->FriendRoom != nullptr; });
        RunFor(1s);
        if (IsShown("announcementDialog")) PressBack();
        RunFor(1s);
    }

    void SitDown(standin::Peer& peer) const {
        peer.client.SendExtension("friendMatch", {{"command", "joinRoom"}, {"roomId", number}});
    }

    static FriendJoinedNotif& Notice() { return *FriendJoinedNotif::Instance(); }
    static std::string NameOf(const standin::Peer& peer) { return peer.playerData.GetString("name"); }

    std::list<standin::Peer> peers;
    int id = 0, number = 0;
};

TEST_F(JoinedNotice, NewcomersTakeTurnsAndTheHostsStartCountsDownToTheTable) {
    WaitAsGuest();
    standin::Peer& host = peers.front();
    standin::Peer& first = NewPeer();
    standin::Peer& second = NewPeer();
    SitDown(first);
    SitDown(second);
    WaitFor("notice");
    RunUntil([] { return Notice().QueuedNames() == 1; });
    EXPECT_EQ(TextOf("notice/name"), NameOf(first));
    EXPECT_EQ(Notice().QueuedNames(), 1u);

    // Each stays for its seven seconds, then gives way to the next.
    RunFor(FriendJoinedNotif::kShownFor - 1s);
    EXPECT_EQ(TextOf("notice/name"), NameOf(first));
    RunFor(1.5s);
    EXPECT_EQ(TextOf("notice/name"), NameOf(second));
    EXPECT_EQ(Notice().QueuedNames(), 0u);
    Tap("notice/close");
    WaitUntilGone("notice");
    EXPECT_FALSE(Notice().IsShowingNotif());

    // A newcomer's notice leads back to the screen, which closes it.
    const int roomId = Statics->FriendRoom->id;
    second.client.LeaveRoom(roomId);
    standin::Peer& third = NewPeer();
    SitDown(third);
    WaitFor("notice");
    RunFor(0.5s);
    EXPECT_EQ(TextOf("notice/name"), NameOf(third));
    Tap("notice/open");
    WaitForScene(SceneNames::FriendGame);
    WaitUntilGone("notice");
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    RunFor(1s);

    host.client.SendExtension("friendMatch", {{"command", "startGame"}, {"roomId", number}});
    WaitFor("waiting");
    EXPECT_EQ(TextOf("waiting/digit"), "5");
    RunFor(2.5s);
    EXPECT_EQ(TextOf("waiting/digit"), "3");
    WaitForScene(SceneNames::GamePlay, 5s);
    WaitUntilGone("waiting");

    // Leaving the match leaves the table too.
    RunFor(3s);
    ASSERT_TRUE(Statics->FriendRoom);
    EXPECT_EQ(Statics->FriendRoom->id, roomId);
    Tap("menuButton");
    Tap("menu/leave");
    Tap("leaveDialog/confirm");
    WaitForScene(SceneNames::MainMenu);
    RunFor(0.5s);
    EXPECT_FALSE(Statics->FriendRoom);
    const standin::Room* table = Server().GetRooms().Find(roomId);
    EXPECT_TRUE(!table || std::ranges::count(table->members, id) == 0);
}

// A notice that closes over a table ends there, so that later names show again.
TEST_F(JoinedNotice, ATableClosesTheNoticeForGoodAndNoCountStartsOverIt) {
    SignUpAsRegular(*this);
    Strings().Select(kEnglish);
    Notice().PlayerJoined("Ava", false);
    Notice().PlayerJoined("Bahar", false);
    WaitFor("notice");
    EXPECT_EQ(Notice().QueuedNames(), 1u);

    WatchTable(*this, Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL));
    WaitUntilGone("notice");
    EXPECT_FALSE(Notice().IsShowingNotif());
    EXPECT_EQ(Notice().QueuedNames(), 0u);
    Notice().OpenGamePlayScene();
    RunFor(1s);
    EXPECT_FALSE(IsShown("waiting"));

    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    Notice().PlayerJoined("<b>Dara</b>", true);
    WaitFor("notice");
    EXPECT_EQ(TextOf("notice/name"), "<b>Dara</b>");
    EXPECT_TRUE(ShowsText("sat down at your table"));
}

class JoinedNoticeOverGameServer : public JoinedNotice {
protected:
    JoinedNoticeOverGameServer() : JoinedNotice({.chatOverSocket = false}) {}
};

// Followed from the league, the notice first takes the player out of the league's public room.
TEST_F(JoinedNoticeOverGameServer, OpeningTheTableLeavesTheLeaguesRoomFirst) {
    WaitAsGuest();
    Tap("playOnline");
    WaitForScene(SceneNames::League);
    RunUntil([] { return Statics->ChatRoom != nullptr; }, 10s);
    const int publicRoom = Statics->ChatRoom->id;
    bool left = false;
    Object listener;
    RealtimeConnection::instance->RealtimeEvent.Add(listener, [&](const realtime::Event& event) {
        if (event.type == EventType::UserExitRoom && event.room && event.room->id == publicRoom && event.user &&
            event.user->isItMe)
            left = true;
    });
    standin::Peer& newcomer = NewPeer();
    SitDown(newcomer);
    WaitFor("notice");
    RunFor(1s);
    Tap("notice/open");
    RunUntil([&] { return left; }, 5s);
    WaitForScene(SceneNames::FriendGame);
}

}  // namespace
}  // namespace korvel
