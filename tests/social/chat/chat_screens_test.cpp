// The chat boxes as the player sees them, on the friend-table screen against the stand-in with another player on the
// chat socket: the rows, the unseen counts, the input bar's cool-down and block, and the report.
#include <algorithm>

#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/match/leagues_container.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "net/connection/realtime_connection.h"
#include "net/network_manager.h"
#include "shop/vip/vip_manager.h"
#include "social/chat/chat_drawer.h"
#include "social/chat/chat_list.h"
#include "social/friend_tables/friend_game.h"
#include "standin/chat/chat.h"
#include "standin/match/matches.h"
#include "standin/sessions.h"
#include "support/chat_peer.h"
#include "support/journeys.h"
#include "table/open_table.h"
#include "table/watched/spectator_game_manager.h"

namespace korvel {
namespace {

using namespace testing;

TEST(ChatPiecesTest, HyphensBreakLinesAndALongTextKeepsTwoPieces) {
    EXPECT_THAT(ChatPieces("well-played"), ElementsAre("well\nplayed"));
    EXPECT_THAT(ChatPieces("<b>bold</b> & \"quoted\""), ElementsAre("<b>bold</b> & \"quoted\""));
    std::string longText;
    for (int word = 0; word < 60; ++word) longText += "word" + std::to_string(word % 10) + " ";
    const auto pieces = ChatPieces(longText);
    ASSERT_EQ(pieces.size(), 2U);
    for (const auto& piece : pieces) EXPECT_LE(piece.size(), 108U);
    EXPECT_THAT(pieces[0], StartsWith("word0 word1"));
    // Persian letters count once each, as the reader sees them.
    std::string persian;
    for (int word = 0; word < 20; ++word) persian += "سلام ";
    EXPECT_THAT(ChatPieces(persian), SizeIs(1));
}

class ChatScreens : public Test, protected Game {
protected:
    explicit ChatScreens(bool overSocket = true) : Game({.chatOverSocket = overSocket}) {}

    void SignIn(bool isVip = true) {
        id = SignUpAsRegular(*this, [&](standin::Account& account) {
            account.level = 5;
            account.name = "Sara";
            if (isVip) account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 30 * 86400;
        });
        Strings().Select(kEnglish);
        Statics->ChatCoolDownTimer = 3s;
    }

    standin::Peer& OtherPlayer(const std::string& name) {
        auto& peer = others.emplace_back(Network(), Server().Port(), [this] {
            RunUntil([&, end = Network().Now() + 20ms] { return Pumped() && Network().Now() >= end; }, 1s);
        });
        peer.Connected().SignUpAndPlay("device of " + name);
        Server().GetAccounts().At(peer.id).name = name;
        return peer;
    }

    ChatPeer& OtherOnSocket(std::string name) {
        const standin::Peer& peer = OtherPlayer(name);
        auto& chat = chatPeers.emplace_back(Network(), Server().ChatPort(), peer.id, name);
        chat.Connect();
        Until([&] { return chat.IsReady(); });
        return chat;
    }

    bool Pumped() {
        for (auto& peer : others) peer.client.ProcessEvents();
        for (auto& chat : chatPeers) chat.Pump();
        return true;
    }
    template <class Condition>
    void Until(Condition condition, Seconds limit = 60s) {
        RunUntil([&] { return Pumped() && condition(); }, limit);
    }

    void OpenFriendTables() { korvel::OpenFriendTables(*this); }

    // Another player, on the game server, who watches that table.
    standin::Peer& OtherWatcher(const std::string& name, int room) {
        standin::Peer& peer = OtherPlayer(name);
        JoinTheWatchers(peer, room);
        return peer;
    }
    static void JoinTheWatchers(standin::Peer& peer, int room) {
        peer.client.SendExtension("SpectatorGamePlayRequestHandler", {{"cmd", "JoinSpectatorRoom"}, {"roomId", room}});
        peer.Await(realtime::EventType::RoomJoin);
    }

    // The player and another, on the chat socket, watch one bots' table.
    ChatPeer& WatchBesideOtherOnSocket(std::string name) {
        const int room = Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL);
        ChatPeer& other = OtherOnSocket(std::move(name));
        JoinTheWatchers(others.back(), room);
        WatchTable(*this, room);
        return other;
    }

    // The server ends the session; the watched table starts afresh once the watcher is back in its room.
    void LogInAgainAtTheTable() {
        const Ref<SpectatorGameManager> before = OpenTable->SpectatorGameManager;
        Server().GetSessions().DisconnectUser(Server().UserIdOf(id), realtime::DisconnectReason::Unknown, "lost");
        Until([&] {
            const auto table = OpenTable->SpectatorGameManager;
            return !before && table && table->SpectatorDataIsLoaded();
        });
    }

    FriendGameChat& Chat() { return FriendGame::Instance()->Chat(); }

    // The names and texts of the rows that a list shows.
    std::vector<std::string> RowsOf(const ChatList& list) {
        std::vector<std::string> rows;
        const VirtualList& view = list.List();
        for (int index = view.Window().first; index <= view.Window().last; ++index) {
            if (const Ref<Node> row = view.BoundRow(index)) {
                rows.push_back(AsRead(Text(row->Find("name")).GetText() + ": " + Text(row->Find("message")).GetText()));
            }
        }
        return rows;
    }

    // The league screen, past the menu's announcement, and its chat.
    Ref<LeagueChat> OpenLeagues() {
        RunFor(1s);
        if (IsShown("announcementDialog")) PressBack();
        RunFor(1s);
        Tap("playOnline");
        WaitForScene(SceneNames::League);
        return Find("chatSlot")->Children().front()->GetComponent<LeagueChat>();
    }

    // The sender's profile of the first row shown lies over the screen, and the back key takes only the profile away.
    void BackOutOfTheFirstSendersProfile(const ChatList& list) {
        const VirtualList& rows = list.List();
        Tap(rows.BoundRow(rows.Window().first)->Find("openProfile"));
        RunUntil([] { return Scenes().IsLoaded(SceneNames::Profile); }, 5s);
        RunFor(1s);
        PressBack();
        RunFor(1s);
        EXPECT_FALSE(Scenes().IsLoaded(SceneNames::Profile));
    }

    int id = 0;
    std::list<standin::Peer> others;
    std::list<ChatPeer> chatPeers;
};

TEST_F(ChatScreens, ThePublicTabShowsBothSidesAsTypedAndCoolsDown) {
    SignIn();
    ChatPeer& nima = OtherOnSocket("<i>Nima</i>");
    nima.Say(ChatPeer::kPublic, "hello-there <b>all</b>");
    OpenFriendTables();
    Until([&] { return Chat().PublicBox().IsJoined(); });

    // Closed, the panel counts nothing of the table; open, the public tab shows every message.
    Tap("openChat");
    RunFor(1s);
    ASSERT_TRUE(IsShown("publicChat"));
    EXPECT_THAT(RowsOf(*Chat().PublicView().list), ElementsAre("<i>Nima</i>: hello\nthere <b>all</b>"));

    Type("publicChat/input", "salam 👋");
    Tap("publicChat/send");
    EXPECT_TRUE(IsShown("publicChat/coolDown"));
    EXPECT_FALSE(IsShown("publicChat/send"));
    EXPECT_EQ(TextOf("publicChat/coolDownText"), "3");
    Until([&] { return nima.lists[ChatPeer::kPublic].size() == 2; });
    EXPECT_EQ(nima.lists[ChatPeer::kPublic].back(), "Sara: salam 👋");
    RunFor(3s);
    EXPECT_TRUE(IsShown("publicChat/send"));
    EXPECT_FALSE(IsShown("publicChat/coolDown"));

    // The own row has no report flag; another's has.
    const VirtualList& view = Chat().PublicView().list->List();
    const int last = static_cast<int>(Chat().PublicView().list->Models().size()) - 1;
    EXPECT_FALSE(view.BoundRow(last)->Find("report")->IsActive());
    EXPECT_TRUE(view.BoundRow(0)->Find("report")->IsActive());

    // The sender's portrait opens the sender's profile over the screen.
    Tap(view.BoundRow(0)->Find("openProfile"));
    RunUntil([] { return Scenes().IsLoaded(SceneNames::Profile); }, 5s);
    RunFor(1s);
    EXPECT_EQ(TextOf("playerId"), "#" + std::to_string(others.front().id));
}

TEST_F(ChatScreens, AReportIsAskedOnceAndOnlyAVipMayReport) {
    SignIn();
    ChatPeer& nima = OtherOnSocket("Nima");
    nima.Say(ChatPeer::kPublic, "buy coins at 0912");
    OpenFriendTables();
    Tap("openChat");
    Until([&] { return Chat().PublicView().list->Models().size() == 1; });
    RunFor(1s);
    std::vector<DataObject> reports;
    Server().GetScript().observer = [&](const standin::Message& message) {
        if (message.command == "chatController" && message.params.GetString("command") == "report")
            reports.push_back(message.params);
    };
    Tap(Chat().PublicView().list->List().BoundRow(0)->Find("report"));
    ASSERT_TRUE(IsShown("reported"));
    EXPECT_EQ(TextOf("reported"), "buy coins at 0912");
    Tap("yes");
    Until([&] { return !reports.empty(); });
    EXPECT_EQ(Statics->ReportedPlayer.size(), 1U);

    // The second time the report is taken as made.
    Tap(Chat().PublicView().list->List().BoundRow(0)->Find("report"));
    RunFor(1s);
    EXPECT_FALSE(IsShown("reported"));
    EXPECT_EQ(reports.size(), 1U);

    // Without the VIP flag nobody is reported.
    Statics->ReportedPlayer.clear();
    PlayerProfileManager::playerProfile->isVip = false;
    Tap(Chat().PublicView().list->List().BoundRow(0)->Find("report"));
    RunFor(1s);
    EXPECT_FALSE(IsShown("reported"));
    EXPECT_TRUE(
        ShowsText(GetLocalizedString("toast_need_premium_to_report_string_value", LocalizeTableName::toast_message)));
}

TEST_F(ChatScreens, AnEndedBlockRefusesNothingAndItsPanelGoes) {
    SignIn();
    OpenFriendTables();
    Tap("openChat");
    RunFor(1s);
    PlayerProfileManager::playerProfile->blockTime = static_cast<double>(Statics->CurrentUnixTimeSeconds()) + 5;
    Chat().PublicBox().ExecuteCommand(DataObject{
        {"command", "report"}, {"status", "blocked"}, {"blockTime", PlayerProfileManager::playerProfile->blockTime}});
    RunFor(100ms);
    EXPECT_TRUE(IsShown("publicChat/blockPanel"));
    EXPECT_FALSE(IsShown("publicChat/input"));
    EXPECT_THAT(TextOf("publicChat/blockText"), HasSubstr("00:0"));
    RunFor(6s);
    EXPECT_FALSE(IsShown("publicChat/blockPanel"));
    ASSERT_TRUE(IsShown("publicChat/input"));
    Type("publicChat/input", "back");
    Tap("publicChat/send");
    EXPECT_TRUE(IsShown("publicChat/coolDown"));
}

// A friend table whose room names no chat room is chatted in on the socket under its realtime id: the host, seated,
// and the player who joins hear each other there, and nothing of it reaches the public room.
TEST_F(ChatScreens, AFriendTableThatNamesNoChatRoomIsChattedInUnderItsRealtimeId) {
    SignIn();
    ChatPeer& host = OtherOnSocket("Nima");
    const auto table = others.back().HostFriendTable();
    Server().GetRooms().SetVariables(table->id, {{"chatRoomName", realtime::Value()}});
    const std::string chatRoom = std::to_string(table->id);
    host.Join(chatRoom);
    Until([&] { return host.lists.contains(chatRoom); });
    OpenFriendTables();
    NetworkManager::Instance()->SendFriendMatchRequest(
        {{"command", "joinRoom"}, {"roomId", table->variables.GetInt("room_id")}});
    Until([&] { return Chat().TableBox().IsJoined() && !Chat().TableBox().IsWaitingForHistory(); }, 10s);
    EXPECT_EQ(Chat().TableBox().RoomId(), chatRoom);

    host.Say(chatRoom, "welcome");
    Until([&] { return Chat().TableBox().Messages().All().size() == 1; }, 10s);
    ASSERT_TRUE(Chat().TableBox().Send("thanks"));
    Until([&] { return host.lists[chatRoom].size() == 2; }, 10s);
    EXPECT_THAT(host.lists[chatRoom], ElementsAre("Nima: welcome", "Sara: thanks"));
    EXPECT_THAT(host.lists[ChatPeer::kPublic], IsEmpty());
}

// A history that a closed box does not count, shown later row by row, takes from a count that is already 0.
TEST_F(ChatScreens, TheUnseenCountOfATableNeverFallsBelowNothing) {
    SignIn();
    OpenFriendTables();
    std::vector<int> published;
    Chat().TableView().list->newChatHasBeenReceived.Add(Chat(), [&](int count) { published.push_back(count); });
    Tap("createTab");
    Tap("create");
    WaitFor("tablePanel");
    Until([&] { return Chat().TableBox().IsJoined(); });
    ASSERT_TRUE(Statics->FriendRoom);
    ChatPeer& nima = OtherOnSocket("Nima");
    (void)nima;

    // Fetched twice, the table's history is held once, and uncounted.
    realtime::DataArray history;
    for (int i = 0; i < 3; ++i) {
        history.push_back(realtime::DataObject{{"playerId", 77},
                                               {"playerName", "Nima"},
                                               {"message", "m" + std::to_string(i)},
                                               {"messageTime", std::int64_t{1000 + i}},
                                               {"avatarCode", 99}});
    }
    for (int fetch = 0; fetch < 2; ++fetch) {
        Chat().TableBox().ExecuteCommand(DataObject{{"command", "getRecentChat"}, {"messageList", history}});
    }
    EXPECT_EQ(Chat().TableView().list->Models().size(), 3U);
    EXPECT_EQ(Chat().TableView().list->UnseenCount(), 0);

    // Opened and in view without showing all, the rows are first seen as they bind.
    Tap("openChat");
    RunFor(1s);
    Chat().TableBox().Open(false);
    Chat().TableView().list->node().SetActive(true);
    Chat().TableView().list->List().RefreshRows();
    RunFor(100ms);
    EXPECT_THAT(published, Each(Ge(0)));
    EXPECT_EQ(Chat().TableView().list->UnseenCount(), 0);
    EXPECT_FALSE(IsShown("privateChat/goToEnd"));
    EXPECT_EQ(Statics->NumberNewMessagesInTableChat, 0);
}

// A server may send any time and any name: a time beyond the years that a game can mean is taken as their edge, and
// names and texts stand apart from what is around them.
TEST_F(ChatScreens, HostileTimesAndNamesShowAsPlainRows) {
    SignIn();
    OpenFriendTables();
    Tap("createTab");
    Tap("create");
    WaitFor("tablePanel");
    Until([&] { return Chat().TableBox().IsJoined(); });
    const std::int64_t now = Statics->CurrentUnixTimeMilliSeconds();
    const struct {
        std::int64_t time;
        std::string name, text;
    } sent[] = {
        {std::numeric_limits<std::int64_t>::min(), "\u202E0001 reyalP", "hi \u202Eereht"},
        {std::numeric_limits<std::int64_t>::max(), "\u202E\u202E\u202E\u202E", "soon"},
        {-1, "\u200B\u200D", "before"},
        {now - 3'600'000, "Nima", "an hour"},
    };
    realtime::DataArray history;
    for (const auto& message : sent) {
        history.push_back(realtime::DataObject{{"playerId", 77},
                                               {"playerName", message.name},
                                               {"message", message.text},
                                               {"messageTime", message.time},
                                               {"avatarCode", 1}});
    }
    Tap("openChat");
    RunFor(1s);
    Tap("privateChatButton");
    RunFor(1s);
    Chat().TableBox().ExecuteCommand(DataObject{{"command", "getRecentChat"}, {"messageList", history}});
    RunFor(100ms);

    const VirtualList& view = Chat().TableView().list->List();
    std::vector<std::string> rows;
    for (int index = view.Window().first; index <= view.Window().last; ++index) {
        if (const Ref<Node> row = view.BoundRow(index); row && Text(row->Find("name")).GetText() != "") {
            rows.push_back(Text(row->Find("name")).GetText() + "|" + Text(row->Find("message")).GetText() + "|" +
                           Text(row->Find("time")).GetText());
        }
    }
    EXPECT_THAT(rows, ElementsAre(StartsWith("\u20680001 reyalP\u2069|\u2068hi ereht\u2069|"),
                                  "--------|\u2068soon\u2069|just now", StartsWith("--------|\u2068before\u2069|"),
                                  "\u2068Nima\u2069|\u2068an hour\u2069|1 hour ago"));
    EXPECT_THAT(rows.at(0), EndsWith(rows.at(2).substr(rows.at(2).rfind('|')))) << "both as old as the clock";
    EXPECT_THAT(rows.at(0), Not(EndsWith("just now")));
}

// Two watchers of one table over the chat socket: the watchers' room opens, the other's message shows, and the
// player's reaches the other.
TEST_F(ChatScreens, WatchersOfOneTableTalkOverTheSocket) {
    SignIn();
    ChatPeer& nima = WatchBesideOtherOnSocket("Nima");
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    Until([&] { return !chat->Box().IsWaitingForHistory(); }, 10s);
    const std::string chatRoom = Statics->_spectatorChatRoomName;
    ASSERT_FALSE(chatRoom.empty());

    nima.Join(chatRoom);
    Until([&] { return nima.lists.contains(chatRoom); });
    nima.Say(chatRoom, "who wins?");
    Until([&] { return chat->View().list->Models().size() == 1; }, 10s);
    Tap("toggle");
    RunFor(1s);
    EXPECT_THAT(RowsOf(*chat->View().list), ElementsAre("Nima: who wins?"));

    Type("input", "north");
    Tap("send");
    Until([&] { return nima.lists[chatRoom].size() == 2; }, 10s);
    EXPECT_EQ(nima.lists[chatRoom].back(), "Sara: north");
}

// A new login takes the watcher out of the table's room; back in it, the watchers' room is heard again.
TEST_F(ChatScreens, AWatcherLoggedInAgainHearsTheWatchersRoomOverTheSocket) {
    SignIn();
    ChatPeer& nima = WatchBesideOtherOnSocket("Nima");
    const std::string chatRoom = Statics->_spectatorChatRoomName;
    nima.Join(chatRoom);
    Until([&] { return nima.lists.contains(chatRoom); });

    LogInAgainAtTheTable();
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    Until([&] { return !chat->Box().IsWaitingForHistory(); }, 10s);
    nima.Say(chatRoom, "still there?");
    Until([&] { return chat->View().list->Models().size() == 1; }, 10s);
}

// A cut just as the server seats the watcher loses the room's join, which names the watchers' chat room; the resumed
// session brings the room without it, and asked again the server answers with no join. The box still talks in the
// watchers' room, never in the public one.
TEST_F(ChatScreens, AWatcherWhoseJoinWasLostInACutTalksInTheWatchersRoom) {
    SignIn();
    const int room = Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL);
    ChatPeer& nima = OtherOnSocket("Nima");
    JoinTheWatchers(others.back(), room);
    Network().SetDelay(300ms, 300ms);
    NetworkManager::Instance()->JoinSpectatorRoom(room);
    Until([&] { return std::ranges::count(Server().GetRooms().Find(room)->members, id) > 0; }, 10s);
    Network().Cut(1s);
    Network().SetDelay(0s, 0s);
    RunFor(5s);
    ASSERT_NE(Scenes().ActiveName(), SceneNames::SpectatorGamePlay);
    WatchTable(*this, room);
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    Until([&] { return !chat->Box().IsWaitingForHistory(); }, 10s);
    const std::string chatRoom = Server().GetRooms().Find(room)->variables.GetString("chatRoomName");
    nima.Join(chatRoom);
    Until([&] { return nima.lists.contains(chatRoom); });

    std::vector<int> rooms;
    Server().GetChat().observer = [&](int at, standin::PlayerId, const std::string&, bool) { rooms.push_back(at); };
    ASSERT_TRUE(chat->Box().Send("north"));
    Until([&] { return !rooms.empty(); }, 10s);
    Server().GetChat().observer = nullptr;
    EXPECT_THAT(rooms, ElementsAre(room));
    Until([&] { return !nima.lists[chatRoom].empty(); }, 10s);
    EXPECT_EQ(nima.lists[chatRoom].back(), "Sara: north");
}

// Who may see and write in the watchers' chat: below the chat level nothing shows and no room opens; a watcher who
// needs VIP and has none reads the room behind the VIP lock, and cannot send.
struct Watcher {
    const char* why;
    int minLevel;  // the player is at level 5
    bool isVip;
    bool tableWithoutVip;
    bool shown;
    bool writes;
};

class WatchersChatGate : public ChatScreens, public WithParamInterface<Watcher> {};

TEST_P(WatchersChatGate, ShowsAndLetsWriteWhomTheSettingsAllow) {
    const Watcher& watcher = GetParam();
    SignIn(watcher.isVip);
    Statics->minLevelUsingPublicChat = watcher.minLevel;
    Statics->beingAbleToChatInTableWithoutVip = watcher.tableWithoutVip;
    const int room = Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL);
    WatchTable(*this, room);
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    RunFor(2s);
    ASSERT_EQ(IsShown("toggle"), watcher.shown) << watcher.why;
    if (!watcher.shown) {
        EXPECT_TRUE(chat->Box().RoomId().empty()) << watcher.why;
        EXPECT_FALSE(chat->Box().Send("north")) << watcher.why;
        return;
    }
    EXPECT_EQ(chat->Box().RoomId(), Statics->_spectatorChatRoomName) << watcher.why;
    Until([&] { return !chat->Box().IsWaitingForHistory(); }, 10s);
    Tap("toggle");
    RunFor(1s);
    EXPECT_EQ(IsShown("input"), watcher.writes) << watcher.why;
    EXPECT_EQ(IsShown("vipLock"), !watcher.writes) << watcher.why;
    EXPECT_EQ(chat->Box().Send("north"), watcher.writes) << watcher.why;
}

INSTANTIATE_TEST_SUITE_P(, WatchersChatGate,
                         Values(Watcher{"below the chat level", 6, true, true, false, false},
                                Watcher{"a VIP", 1, true, false, true, true},
                                Watcher{"no VIP, where the table needs it", 1, false, false, true, false},
                                Watcher{"no VIP, where the table does not", 1, false, true, true, true}));

// A watchers' room that names no chat room leaves the watchers with no chat on the socket. The box has no room of its
// own, which is the public room's mark: it is not shown, and neither shows the public room nor speaks in it.
TEST_F(ChatScreens, AWatchersRoomThatNamesNoChatRoomKeepsTheBoxOutOfThePublicRoom) {
    SignIn();
    const int room = Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL);
    Server().GetRooms().SetVariables(room, {{"chatRoomName", realtime::Value()}});
    ChatPeer& nima = OtherOnSocket("Nima");
    nima.Say(ChatPeer::kPublic, "hello all");
    WatchTable(*this, room);
    ASSERT_TRUE(Statics->_spectatorChatRoomName.empty());
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    const auto pass = [&](Seconds time) {
        Until([&, end = Network().Now() + time] { return Network().Now() >= end; });
    };
    pass(3s);
    nima.Say(ChatPeer::kPublic, "anyone?");
    pass(3s);
    EXPECT_FALSE(IsShown("toggle"));
    EXPECT_TRUE(chat->Box().Messages().empty());

    EXPECT_FALSE(chat->Box().Send("north"));
    pass(3s);
    EXPECT_THAT(nima.lists[ChatPeer::kPublic], ElementsAre("Nima: hello all", "Nima: anyone?"));
    EXPECT_EQ(chat->Box().PendingCount(), 0U);
}

// A second table watched whose room names no chat room has no watchers' chat: the first table's room is not its own.
TEST_F(ChatScreens, ASecondWatchedTableThatNamesNoChatRoomKeepsNoneOfTheFirstTablesRoom) {
    SignIn();
    const int first = Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL);
    WatchTable(*this, first);
    const std::string firstRoom = Server().GetRooms().Find(first)->variables.GetString("chatRoomName");
    ASSERT_FALSE(firstRoom.empty());
    ASSERT_EQ(Statics->_spectatorChatRoomName, firstRoom);
    NetworkManager::Instance()->SendLeaveSpectatorRoomRequest();
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    RunFor(1s);

    const int second = Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL);
    Server().GetRooms().SetVariables(second, {{"chatRoomName", realtime::Value()}});
    WatchTable(*this, second);
    RunFor(2s);
    EXPECT_TRUE(Statics->_spectatorChatRoomName.empty());
    EXPECT_FALSE(IsShown("toggle"));
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    EXPECT_FALSE(chat->Box().Send("north"));
}

// With the chat socket refused, the watchers' box goes over the game server, where the table's room brings no
// history by itself: it is asked for, so the box shows what was said before and stops showing that it connects.
TEST_F(ChatScreens, AWatchersBoxWhoseSocketIsRefusedShowsTheRoomsHistoryOverTheGameServer) {
    SignIn();
    const int room = Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL);
    standin::Peer& nima = OtherWatcher("Nima", room);
    nima.client.SendExtension("chatController", {{"command", "sendChat"}, {"message", "who wins?"}, {"roomId", room}});
    Server().GetChat().RefuseSockets(true);
    WatchTable(*this, room);
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    Until([&] { return chat->Box().GetDataSocketController()->HasNodeConnectFailed; });
    Until([&] { return !chat->Box().IsWaitingForHistory(); }, 10s);
    Tap("toggle");
    RunFor(1s);
    EXPECT_THAT(RowsOf(*chat->View().list), ElementsAre("Nima: who wins?"));
}

// The watchers' box over the game server, the socket refused: a message sent into a link that stalls until the session
// resumes is lost with it. The table's room brings no history by itself, so the box asks for it, which shows the
// message missing: it goes again, and the room takes it once.
TEST_F(ChatScreens, AWatchersMessageLostInAStallOverTheGameServerReachesTheRoomOnce) {
    SignIn();
    const int room = Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL);
    OtherWatcher("Nima", room);
    Server().GetChat().RefuseSockets(true);
    WatchTable(*this, room);
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    Until([&] { return chat->Box().GetDataSocketController()->HasNodeConnectFailed; });
    Until([&] { return !chat->Box().IsWaitingForHistory(); }, 10s);
    std::vector<std::string> taken;
    Server().GetChat().observer = [&](int, standin::PlayerId, const std::string& text, bool) { taken.push_back(text); };

    Network().Stall(12s);
    ASSERT_TRUE(chat->Box().Send("meanwhile"));
    RunFor(40s);
    Server().GetChat().observer = nullptr;
    EXPECT_THAT(taken, ElementsAre("meanwhile"));
    ASSERT_EQ(Scenes().ActiveName(), SceneNames::SpectatorGamePlay);
    Tap("toggle");
    RunFor(1s);
    EXPECT_THAT(RowsOf(*chat->View().list), ElementsAre("Sara: meanwhile"));
}

// The chat socket is a link of its own: the game server's connection lost and found again on the league screen leaves
// the league's chat hearing the room all along.
TEST_F(ChatScreens, TheLeaguesChatKeepsHearingTheSocketAcrossTheGameServersLoss) {
    SignIn();
    const auto chat = OpenLeagues();
    Until([&] { return !chat->Box().IsWaitingForHistory(); }, 10s);
    ChatPeer& nima = OtherOnSocket("Nima");
    const std::string room = Statics->chatPublicRoomName;
    nima.Say(room, "before");
    Until([&] { return chat->View().list->Models().size() == 1; }, 10s);

    Server().GetSessions().DisconnectUser(Server().UserIdOf(id), realtime::DisconnectReason::Unknown, "lost");
    RunFor(1s);
    nima.Say(room, "while away");
    RunFor(2s);
    Until([&] { return RealtimeConnection::instance->IsConnected() && Server().IsOnline(id); }, 60s);
    RunFor(2s);
    ASSERT_EQ(Scenes().ActiveName(), SceneNames::League);
    nima.Say(room, "after");
    Until([&] { return chat->View().list->Models().size() == 3; }, 10s);
    const auto& models = chat->View().list->Models();
    EXPECT_EQ(models[1].Message, "while away");
    EXPECT_EQ(models[2].Message, "after");
}

class ChatScreensOverGameServer : public ChatScreens {
protected:
    ChatScreensOverGameServer() : ChatScreens(false) {}
};

// The league's drawer over the game server: another player's message counts on the closed drawer, the drawer shows
// it, a player without VIP reads behind the lock, and going back leaves the room.
TEST_F(ChatScreensOverGameServer, TheLeaguesDrawerCountsReadsAndLeavesItsRoom) {
    SignIn(false);
    const auto chat = OpenLeagues();
    Until([&] { return chat->Box().IsJoined(); });

    standin::Peer& nima = OtherPlayer("Nima");
    nima.client.SendExtension("chatController", {{"command", "joinRoom"}});
    nima.Await(realtime::EventType::RoomJoin);
    nima.client.SendExtension("chatController", {{"command", "sendChat"}, {"message", "سلام-خوبی؟"}});
    Until([&] { return IsShown("unseen"); });
    EXPECT_EQ(TextOf("unseen"), "1");

    Tap("toggle");
    RunFor(1s);
    EXPECT_FALSE(IsShown("unseen"));
    EXPECT_THAT(RowsOf(*chat->View().list), ElementsAre("Nima: سلام\nخوبی؟"));
    EXPECT_TRUE(IsShown("vipLock"));
    EXPECT_FALSE(IsShown("input"));

    BackOutOfTheFirstSendersProfile(*chat->View().list);
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::League);
    EXPECT_TRUE(Statics->ChatRoom) << "still in the league's room";

    // A VIP bought on this screen opens the input at once.
    const int end = static_cast<int>(Statics->CurrentUnixTimeSeconds()) + 3600;
    PlayerProfileManager::playerProfile->UpdatePlayerWallet(
        {{"startOfSubscription", end - 7200}, {"endOfSubscription", end}, {"isVip", 1}},
        PlayerProfile::WalletNews::Asked);
    RunFor(100ms);
    EXPECT_FALSE(IsShown("vipLock"));
    EXPECT_TRUE(IsShown("input"));

    ASSERT_TRUE(Statics->ChatRoom);
    PressBack();
    WaitForScene(SceneNames::MainMenu);
    RunFor(1s);
    EXPECT_EQ(Statics->ChatRoom, nullptr);
}

// The top bar's avatar and shop entries take the player out of the league's room as they leave the screen.
TEST_F(ChatScreensOverGameServer, TheTopBarsEntriesLeaveTheLeaguesRoom) {
    SignIn();
    RunFor(1s);
    if (IsShown("announcementDialog")) PressBack();
    RunFor(1s);
    for (const auto& [entry, scene] :
         {std::pair{"avatarButton", SceneNames::Avatar}, {"coinBar/open", SceneNames::Shop}}) {
        Tap("playOnline");
        WaitForScene(SceneNames::League);
        const auto chat = Find("chatSlot")->Children().front()->GetComponent<LeagueChat>();
        Until([&] { return chat->Box().IsJoined() && Statics->ChatRoom; });
        Tap(entry);
        WaitForScene(scene);
        Until([] { return !Statics->ChatRoom; }, 5s);
        for (int step = 0; step < 3 && Scenes().ActiveName() != SceneNames::MainMenu; ++step) {
            PressBack();
            RunFor(1.5s);
        }
        ASSERT_EQ(Scenes().ActiveName(), SceneNames::MainMenu) << entry;
    }
}

// The player's own message opens the own profile in place of the screen; the league's chat is back in its room when
// the player comes back, and so is the friend-table screen's.
TEST_F(ChatScreensOverGameServer, TheLeaguesRoomIsLeftWithTheScreenAndJoinedAgain) {
    SignIn();
    const auto chat = OpenLeagues();
    Until([&] { return chat->Box().IsJoined(); });
    Tap("toggle");
    RunFor(1s);
    Type("input", "hello");
    Tap("send");
    Until([&] { return chat->View().list->Models().size() == 1; });
    const VirtualList& rows = chat->View().list->List();
    Tap(rows.BoundRow(rows.Window().first)->Find("openProfile"));
    WaitForScene(SceneNames::Profile);
    PressBack();
    WaitForScene(SceneNames::League);
    const auto again = Find("chatSlot")->Children().front()->GetComponent<LeagueChat>();
    Until([&] { return again->Box().IsJoined() && !again->Box().IsWaitingForHistory(); }, 10s);
    EXPECT_EQ(again->View().list->Models().size(), 1U);

    PressBack();
    WaitForScene(SceneNames::MainMenu);
    OpenFriendTables();
    Until([&] { return Chat().PublicBox().IsJoined() && !Chat().PublicBox().IsWaitingForHistory(); }, 10s);
}

// Two watchers of one table: the other's message shows in the drawer of the watched table, and the player's reaches
// the other.
TEST_F(ChatScreensOverGameServer, WatchersOfOneTableTalkToEachOther) {
    SignIn();
    standin::Matches& matches = Server().GetMatches();
    const int room = matches.OpenBotsTable(LeagueItem::PRACTICAL);
    standin::Peer& nima = OtherWatcher("Nima", room);
    WatchTable(*this, room);
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    ASSERT_TRUE(IsShown("toggle"));
    Until([&] { return !chat->Box().IsWaitingForHistory(); });

    nima.client.SendExtension(
        "chatController", {{"command", "sendChat"}, {"message", "who wins?"}, {"roomId", Statics->_spectatorRoomId}});
    Until([&] { return chat->View().list->Models().size() == 1; });
    Tap("toggle");
    RunFor(1s);
    EXPECT_THAT(RowsOf(*chat->View().list), ElementsAre("Nima: who wins?"));

    BackOutOfTheFirstSendersProfile(*chat->View().list);
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 0) << "no question of leaving the table";
    ASSERT_EQ(Scenes().ActiveName(), SceneNames::SpectatorGamePlay);

    const auto heard = [&] {
        return std::ranges::count_if(nima.events, [](const realtime::Event& event) {
            return event.type == realtime::EventType::PublicMessage && event.message == "north";
        });
    };
    Type("input", "north");
    Tap("send");
    Until([&] { return heard() == 1; });
    Until([&] { return chat->View().list->Models().size() == 2; });
    EXPECT_TRUE(chat->View().list->Models().back().message.isOwn);
}

TEST_F(ChatScreensOverGameServer, AWatcherLoggedInAgainHearsTheWatchersRoom) {
    SignIn();
    const int room = Server().GetMatches().OpenBotsTable(LeagueItem::PRACTICAL);
    standin::Peer& nima = OtherWatcher("Nima", room);
    WatchTable(*this, room);

    LogInAgainAtTheTable();
    const auto chat = Find("watchersChat")->Children().front()->GetComponent<SpectatorChat>();
    Until([&] { return !chat->Box().IsWaitingForHistory(); });
    nima.client.SendExtension(
        "chatController",
        {{"command", "sendChat"}, {"message", "still there?"}, {"roomId", Statics->_spectatorRoomId}});
    Until([&] { return chat->View().list->Models().size() == 1; });
}

}  // namespace
}  // namespace korvel
