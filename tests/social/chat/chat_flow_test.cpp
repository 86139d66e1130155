// Chat boxes of the client against the stand-in, with another player on the other side: over the chat socket, after
// the socket gives up, and over the game server.
#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "net/connection/realtime_connection.h"
#include "net/network_manager.h"
#include "social/chat/chat_controller.h"
#include "standin/chat/chat.h"
#include "standin/sessions.h"
#include "support/chat_peer.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;
using realtime::EventType;

// The screen that owns the socket, as the league and friend-table screens will.
struct ChatScreen final : Component {};

class ChatFlow : public Test, protected Game {
protected:
    explicit ChatFlow(bool overSocket = true) : Game({.chatOverSocket = overSocket}) {}

    void SignIn() {
        id = SignUpAsRegular(*this, [&](standin::Account& account) {
            account.level = 5;
            account.name = "Sara";
            account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 30 * 86400;
        });
    }

    // A public box on the main menu, as a screen would place it.
    ChatController& OpenPublicBox() {
        const auto node = NetworkManager::Instance()->node().SceneRoot()->Spawn();
        const auto screen = node->Attach<ChatScreen>();
        socket = node->Attach<DataSocketController>();
        box = node->Attach<ChatController>(ChatType::Global, true, socket);
        StartChatSocket(*screen, *socket);
        box->Init();
        return *box;
    }

    standin::Peer& OtherPlayer(std::string name = "Nima") {
        auto& peer = others.emplace_back(Network(), Server().Port(), [this] { Pass(20ms); });
        peer.Connected().SignUpAndPlay("device of " + name);
        Server().GetAccounts().At(peer.id).name = name;
        return peer;
    }

    ChatPeer& OtherOnSocket(std::string name = "Nima") {
        const standin::Peer& peer = OtherPlayer(name);
        auto& chat = chatPeers.emplace_back(Network(), Server().ChatPort(), peer.id, name);
        chat.Connect();
        RunUntil([&] { return Pumped() && chat.IsReady(); });
        return chat;
    }

    // Every step also turns the other players' clients.
    bool Pumped() {
        for (auto& peer : others) peer.client.ProcessEvents();
        for (auto& chat : chatPeers) chat.Pump();
        return true;
    }
    void Pass(Seconds time) {
        RunUntil([&, end = Network().Now() + time] { return Pumped() && Network().Now() >= end; }, time + 1s);
    }
    template <class Condition>
    void Until(Condition condition, Seconds limit = 60s) {
        RunUntil([&] { return Pumped() && condition(); }, limit);
    }

    // Signed in without a cool-down, with another player on the socket, the public box joined and its history in.
    ChatPeer& TalkingWithAnotherInThePublicRoom() {
        SignIn();
        Statics->ChatCoolDownTimer = 0s;
        ChatPeer& other = OtherOnSocket();
        OpenPublicBox();
        Until([&] { return box->IsJoined() && !box->IsWaitingForHistory(); });
        return other;
    }

    // The other player on the socket and in the game server's public room, and the box's socket on a lane of its
    // own, whose faults touch nothing else; the box is joined and its history in.
    ChatPeer& TalkingOnBothWaysWithTheSocketOn(platform::MemoryNetwork& lane) {
        SignIn();
        Statics->ChatCoolDownTimer = 0s;
        ChatPeer& other = OtherOnSocket();
        others.front().client.SendExtension("chatController", {{"command", "joinRoom"}});
        others.front().Await(EventType::RoomJoin);
        RealtimeConnection::instance->UseChatTransport(lane);
        OpenPublicBox();
        Until([&] { return box->IsJoined() && !box->IsWaitingForHistory(); });
        return other;
    }
    // Its socket goes before the lane that it was made on.
    void LeaveTheLane() {
        box->node().DestroyNow();
        RealtimeConnection::instance->UseChatTransport(Network());
    }

    // What the first other player heard in the game server's public room.
    std::vector<std::string> HeardOverTheGameServer() const {
        std::vector<std::string> heard;
        for (const auto& event : others.front().events) {
            if (event.type == EventType::PublicMessage) heard.push_back(event.message);
        }
        return heard;
    }

    // The box's join went out now, over links that take 0.2 s each way, and a cut comes as its answer is on its way.
    // Once the session resumes, the box ends joined and speaks.
    void CutWhileTheJoinsAnswerIsOnItsWay() {
        Pass(0.3s);
        Network().Cut(1s);
        Network().SetDelay(0s, 0s);
        Until([&] { return box->IsJoined() && !box->IsWaitingForHistory(); }, 30s);
        ASSERT_TRUE(box->Send("after"));
        Until([&] { return !box->Messages().empty(); });
        EXPECT_THAT(Shown(), ElementsAre("Sara: after"));
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (const ChatMessage& message : box->Messages().All())
            lines.push_back(message.playerName + ": " + message.text);
        return lines;
    }

    int id = 0;
    Ref<DataSocketController> socket;
    Ref<ChatController> box;
    std::list<standin::Peer> others;
    std::list<ChatPeer> chatPeers;
};

// Each sender's lines, in the order of the list.
std::vector<std::string> From(const std::vector<std::string>& lines, std::string_view sender) {
    std::vector<std::string> theirs;
    for (const auto& line : lines) {
        if (line.starts_with(std::string(sender) + ": ")) theirs.push_back(line);
    }
    return theirs;
}

TEST_F(ChatFlow, ThePublicRoomCarriesPersianAndEmojiBothWaysAfterItsHistory) {
    SignIn();
    ChatPeer& nima = OtherOnSocket();
    nima.Say(ChatPeer::kPublic, "سلام به همه 🌹");
    Pass(1s);

    OpenPublicBox();
    Until([&] { return box->IsJoined() && !box->IsWaitingForHistory(); });
    EXPECT_THAT(Shown(), ElementsAre("Nima: سلام به همه 🌹"));
    EXPECT_EQ(box->Messages().UnseenCount(), 1);

    // What the peers cannot carry becomes a blank on the way; the box shows its own text as typed.
    ASSERT_TRUE(box->Send("hi \"all\" – it's <b>me</b> 👋🏽"));
    Until([&] { return nima.lists[ChatPeer::kPublic].size() == 2; });
    EXPECT_EQ(nima.lists[ChatPeer::kPublic].back(), "Sara: hi  all  – it s <b>me</b> 👋🏽");
    EXPECT_EQ(Shown().back(), "Sara: hi \"all\" – it's <b>me</b> 👋🏽");
    EXPECT_TRUE(box->Messages().All().back().isOwn);

    nima.Say(ChatPeer::kPublic, "خوبی؟");
    Until([&] { return Shown().size() == 3; });
    EXPECT_EQ(Shown().back(), "Nima: خوبی؟");
    box->Open(true);
    EXPECT_EQ(box->Messages().UnseenCount(), 0);
}

TEST_F(ChatFlow, TwoBoxesOnOneSocketEachKeepTheirOwnRoom) {
    SignIn();
    ChatPeer& nima = OtherOnSocket();
    standin::Peer& host = others.back();
    const auto table = host.HostFriendTable();
    const std::string tableChat = table->variables.GetString("chatRoomName");
    nima.Join(tableChat);
    NetworkManager::Instance()->SendFriendMatchRequest(
        {{"command", "joinRoom"}, {"roomId", table->variables.GetInt("room_id")}});
    Until([&] { return Statics->FriendRoom != nullptr; });

    ChatController& lobby = OpenPublicBox();
    const auto tableBox = lobby.node().Attach<ChatController>(ChatType::FriendGameChat, false, socket);
    tableBox->Init(tableChat);
    Until([&] { return lobby.IsJoined() && tableBox->IsJoined(); });

    nima.Say(ChatPeer::kPublic, "to everyone");
    nima.Say(tableChat, "to the table");
    Until([&] { return !tableBox->Messages().empty(); });
    ASSERT_TRUE(tableBox->Send("at the table"));
    Until([&] { return tableBox->Messages().All().size() == 2 && nima.lists[tableChat].size() == 2; });
    Pass(1s);
    EXPECT_THAT(Shown(), ElementsAre("Nima: to everyone"));
    std::vector<std::string> atTable;
    for (const auto& message : tableBox->Messages().All()) atTable.push_back(message.playerName + ": " + message.text);
    EXPECT_THAT(atTable, ElementsAre("Nima: to the table", "Sara: at the table"));
    EXPECT_THAT(nima.lists[tableChat], ElementsAre("Nima: to the table", "Sara: at the table"));
    EXPECT_THAT(nima.lists[ChatPeer::kPublic], ElementsAre("Nima: to everyone"));
}

TEST_F(ChatFlow, WhatWasSaidAtATableThatWasLeftIsNotSaidAgainAtTheNext) {
    SignIn();
    OtherOnSocket();
    const auto sitAt = [this](standin::Peer& host) {
        const auto table = host.HostFriendTable();
        NetworkManager::Instance()->SendFriendMatchRequest(
            {{"command", "joinRoom"}, {"roomId", table->variables.GetInt("room_id")}});
        Until([&] { return Statics->FriendRoom && Statics->FriendRoom->id == table->id; });
        return table->variables.GetString("chatRoomName");
    };
    const std::string first = sitAt(others.back());
    const auto tableBox = OpenPublicBox().node().Attach<ChatController>(ChatType::FriendGameChat, false, socket);
    tableBox->Init(first);
    Until([&] { return tableBox->IsJoined() && !tableBox->IsWaitingForHistory(); });
    ASSERT_TRUE(tableBox->Send("at the first table"));
    Pass(1s);

    NetworkManager::Instance()->LeaveFriendRoomRequest();
    Until([&] { return !Statics->FriendRoom && !tableBox->IsJoined(); });
    const std::string second = sitAt(OtherPlayer("Reza"));
    tableBox->Init(second);
    Until([&] { return tableBox->IsJoined() && !tableBox->IsWaitingForHistory(); });
    Pass(2s);
    EXPECT_TRUE(tableBox->Messages().empty());
}

TEST_F(ChatFlow, TheCoolDownAndTheSwitchesHoldBackASend) {
    SignIn();
    Statics->ChatCoolDownTimer = 3s;
    OpenPublicBox();
    Until([&] { return box->IsJoined(); });
    ASSERT_TRUE(box->Send("one"));
    EXPECT_NEAR(box->CoolDownFill(), 1.0, 0.01);
    EXPECT_FALSE(box->Send("two"));
    Pass(1.5s);
    EXPECT_NEAR(box->CoolDownFill(), 0.5, 0.05);
    EXPECT_FALSE(box->Send("two"));
    Pass(1.6s);
    EXPECT_TRUE(box->Send("two"));

    // No cool-down at all fills nothing, and lets every send through.
    Statics->ChatCoolDownTimer = 0s;
    Pass(3.1s);
    EXPECT_TRUE(box->Send("three"));
    EXPECT_EQ(box->CoolDownFill(), 0);
    EXPECT_TRUE(box->Send("four"));
    EXPECT_FALSE(box->Send("   "));

    PlayerProfileManager::playerProfile->endOfSubscription = 0;
    EXPECT_FALSE(box->Send("five")) << "the public room is for VIP players";
    EXPECT_THAT(Shown(), ElementsAre("Sara: one", "Sara: two", "Sara: three", "Sara: four"));
}

TEST_F(ChatFlow, ASocketCutDuringABurstFromBothSidesLosesAndRepeatsNothing) {
    ChatPeer& nima = TalkingWithAnotherInThePublicRoom();

    constexpr int kEach = 12;
    for (int i = 0; i < kEach; ++i) {
        if (i == 4 || i == 9) Server().GetChat().CutSockets();
        ASSERT_TRUE(box->Send("s" + std::to_string(i))) << i;
        nima.Say(ChatPeer::kPublic, "n" + std::to_string(i));
        Pass(0.3s);
    }
    Until([&] { return Shown().size() == 2 * kEach && nima.lists[ChatPeer::kPublic].size() == 2 * kEach; });
    Pass(5s);

    std::vector<std::string> sara, nimas;
    for (int i = 0; i < kEach; ++i) {
        sara.push_back("Sara: s" + std::to_string(i));
        nimas.push_back("Nima: n" + std::to_string(i));
    }
    for (const auto& list : {Shown(), nima.lists[ChatPeer::kPublic]}) {
        EXPECT_EQ(list.size(), 2U * kEach);
        EXPECT_EQ(From(list, "Sara"), sara);
        EXPECT_EQ(From(list, "Nima"), nimas);
    }
    EXPECT_EQ(nima.cuts, 2);
    EXPECT_TRUE(socket->IsConnected());
}

// The client's clock is the server's at the login, so it lags by the time that the login's answer took; the player's
// message, dated by it, still goes after the one that the player has just read.
TEST_F(ChatFlow, AnAnswerSentAtOnceIsShownAfterWhatItAnswersThoughTheLoginCameLate) {
    ChatPeer& nima = TalkingWithAnotherInThePublicRoom();
    Statics->ServerTimeMilliSec -= 3000;
    nima.Say(ChatPeer::kPublic, "hello?");
    Until([&] { return !Shown().empty(); });
    ASSERT_TRUE(box->Send("hi"));
    nima.Say(ChatPeer::kPublic, "how are you");
    Until([&] { return Shown().size() == 3; });
    EXPECT_THAT(Shown(), ElementsAre("Nima: hello?", "Sara: hi", "Nima: how are you"));
}

// A message that went out long before a cut is no longer in the short history that follows it, and was not lost.
TEST_F(ChatFlow, AMessageThatTheHistoryHasLeftBehindIsNotSentAgainAfterACut) {
    ChatPeer& nima = TalkingWithAnotherInThePublicRoom();
    ASSERT_TRUE(box->Send("hi"));
    Until([&] { return nima.lists[ChatPeer::kPublic].size() == 1; });
    constexpr int kMore = static_cast<int>(standin::Chat::kHistory) + 5;
    for (int i = 0; i < kMore; ++i) nima.Say(ChatPeer::kPublic, "n" + std::to_string(i));
    Until([&] { return Shown().size() == 1 + kMore; });

    Server().GetChat().CutSockets();
    Until([&] { return nima.cuts == 1 && nima.IsReady() && socket->IsConnected() && !box->IsWaitingForHistory(); });
    Pass(3s);
    EXPECT_THAT(nima.lists[ChatPeer::kPublic], Not(Contains("Sara: hi")));
    EXPECT_THAT(Shown(), Not(Contains("Sara: hi")));
    EXPECT_EQ(Shown().size(), standin::Chat::kHistory);
}

TEST_F(ChatFlow, WithTheSocketRefusedForGoodQueuedMessagesArriveOnceOverTheGameServer) {
    SignIn();
    Statics->ChatCoolDownTimer = 0s;
    standin::Peer& nima = OtherPlayer();
    nima.client.SendExtension("chatController", {{"command", "joinRoom"}});
    nima.Await(EventType::RoomJoin);
    Server().GetChat().RefuseSockets(true);

    OpenPublicBox();
    for (const char* text : {"first", "second", "third"}) ASSERT_TRUE(box->Send(text));
    EXPECT_EQ(box->PendingCount(), 3U);
    Until([&] { return socket->HasNodeConnectFailed; }, 30s);
    EXPECT_FALSE(socket->IsSocketInitialized());
    Pass(15s);

    EXPECT_THAT(Shown(), ElementsAre("Sara: first", "Sara: second", "Sara: third"));
    EXPECT_EQ(box->PendingCount(), 0U);
    EXPECT_THAT(HeardOverTheGameServer(), ElementsAre("first", "second", "third"));

    // From now on the game server carries it, once.
    ASSERT_TRUE(box->Send("fourth"));
    Pass(2s);
    EXPECT_THAT(Shown(), ElementsAre("Sara: first", "Sara: second", "Sara: third", "Sara: fourth"));
}

// Nothing tells whether a message sent over the socket arrived until a history does. One sent after the server fell
// silent for sure went into a dead link, and goes again over the game server once the socket gives up; one sent before
// is taken to have arrived, and is not said twice.
TEST_F(ChatFlow, AMessageSentIntoASilentSocketGoesOnceOverTheGameServerWhenTheSocketGivesUp) {
    platform::MemoryNetwork chatLane = Network().Lane();
    ChatPeer& nimaOnSocket = TalkingOnBothWaysWithTheSocketOn(chatLane);

    ASSERT_TRUE(box->Send("arrived"));
    Until([&] { return nimaOnSocket.lists[ChatPeer::kPublic].size() == 1; });
    Server().GetChat().RefuseSockets(true);
    chatLane.Stall(60s);
    // A ping was due by now.
    Pass(standin::Chat::kPingInterval + 0.5s);
    ASSERT_TRUE(box->Send("lost"));
    Until([&] { return socket->HasNodeConnectFailed; }, 60s);
    Pass(5s);

    EXPECT_THAT(nimaOnSocket.lists[ChatPeer::kPublic], ElementsAre("Sara: arrived"));
    EXPECT_THAT(HeardOverTheGameServer(), ElementsAre("lost"));
    EXPECT_THAT(Shown(), ElementsAre("Sara: arrived", "Sara: lost"));
    LeaveTheLane();
}

// A message sent before a ping was overdue, into a link that then died: the client cannot tell whether it arrived. It
// stays shown while the box goes over the game server, and the socket's next history decides: sent again once if the
// history lacks it, never twice.
class ChatOfUnknownFate : public ChatFlow, public WithParamInterface<bool> {};

TEST_P(ChatOfUnknownFate, WaitsForTheSocketsReturnAndArrivesOnce) {
    const bool arrivedBeforeTheStall = GetParam();
    platform::MemoryNetwork chatLane = Network().Lane();
    ChatPeer& nimaOnSocket = TalkingOnBothWaysWithTheSocketOn(chatLane);

    Server().GetChat().RefuseSockets(true);
    if (arrivedBeforeTheStall) {
        ASSERT_TRUE(box->Send("maybe"));
        Until([&] { return nimaOnSocket.lists[ChatPeer::kPublic].size() == 1; });
        chatLane.Stall(40s);
    } else {
        chatLane.Stall(40s);
        ASSERT_TRUE(box->Send("maybe"));
    }
    Until([&] { return socket->HasNodeConnectFailed; }, 60s);
    EXPECT_TRUE(box->AwaitsTheSocket());
    ASSERT_TRUE(box->Send("meanwhile"));
    Pass(5s);
    EXPECT_THAT(Shown(), ElementsAre("Sara: maybe", "Sara: meanwhile"));

    Server().GetChat().RefuseSockets(false);
    Until([&] { return !box->AwaitsTheSocket() && socket->IsConnected() && !box->IsWaitingForHistory(); }, 120s);
    Pass(5s);
    EXPECT_THAT(nimaOnSocket.lists[ChatPeer::kPublic], ElementsAre("Sara: maybe"));
    EXPECT_THAT(HeardOverTheGameServer(), ElementsAre("meanwhile"));
    // Back on the socket, the box shows the socket's room.
    EXPECT_THAT(Shown(), ElementsAre("Sara: maybe"));
    EXPECT_FALSE(socket->HasNodeConnectFailed);
    LeaveTheLane();
}

INSTANTIATE_TEST_SUITE_P(, ChatOfUnknownFate, Bool(),
                         [](const TestParamInfo<bool>& info) { return info.param ? "Arrived" : "Lost"; });

TEST_F(ChatFlow, AJoinOverTheGameServerWhoseAnswerACutLostEndsJoinedOnceTheSessionResumes) {
    SignIn();
    Server().GetChat().RefuseSockets(true);
    OpenPublicBox();
    Network().SetDelay(0.2s, 0.2s);
    // The fallback's join goes out as the socket gives up.
    Until([&] { return socket->HasNodeConnectFailed; }, 30s);
    CutWhileTheJoinsAnswerIsOnItsWay();
}

// The public box joined over the socket, which then gave up: the join over the game server, and a message sent after
// it, go into a link that stalls until the session resumes. The box is not joined there yet, so it joins again, and
// the room's history shows the message lost: it goes again, once.
TEST_F(ChatFlow, AMessageSentOverTheGameServerBeforeAStallReachesThePublicRoomOnceWhenTheSessionResumes) {
    platform::MemoryNetwork chatLane = Network().Lane();
    TalkingOnBothWaysWithTheSocketOn(chatLane);
    Server().GetChat().RefuseSockets(true);
    Server().GetChat().CutSockets();
    Until([&] { return socket->HasNodeConnectFailed; }, 60s);
    Network().Stall(12s);
    ASSERT_TRUE(box->Send("meanwhile"));
    Pass(40s);
    EXPECT_THAT(HeardOverTheGameServer(), ElementsAre("meanwhile"));
    EXPECT_TRUE(box->IsJoined());
    LeaveTheLane();
}

class ChatKeys : public ChatFlow {};

TEST_F(ChatKeys, AKeyOfAnotherLengthKeepsTheSocketFromStarting) {
    Options().settingsJson = R"({"serverConfig": {"chatScrambleKey": "only-31-characters-long-here!!!"}})";
    SignIn();
    ExpectError("the scramble key must be 32 printable ASCII characters; this one has 31 bytes");
    ExpectError("The chat socket does not start without its keys");
    OpenPublicBox();
    Pass(12s);
    EXPECT_FALSE(socket->IsSocketInitialized());
    EXPECT_EQ(Server().GetChat().SocketCount(), 0U);
    EXPECT_FALSE(box->Send("anyone?"));
}

class ChatOverGameServer : public ChatFlow {
protected:
    ChatOverGameServer() : ChatFlow(false) {}
};

TEST_F(ChatOverGameServer, ThePublicRoomHearsBothAndAFetchedHistoryIsHeldOnce) {
    SignIn();
    standin::Peer& nima = OtherPlayer();
    nima.client.SendExtension("chatController", {{"command", "joinRoom"}});
    nima.Await(EventType::RoomJoin);
    nima.client.SendExtension("chatController", {{"command", "sendChat"}, {"message", "زودتر از همه"}});
    Pass(1s);

    OpenPublicBox();
    Until([&] { return box->IsJoined() && !box->IsWaitingForHistory(); });
    EXPECT_THAT(Shown(), ElementsAre("Nima: زودتر از همه"));
    ASSERT_TRUE(box->Send("salam"));
    Until([&] { return Shown().size() == 2; });
    EXPECT_EQ(Shown().back(), "Sara: salam");
    EXPECT_TRUE(box->Messages().All().back().isOwn);
    EXPECT_EQ(Server().GetChat().SocketCount(), 0U) << "no socket is opened for chat that goes elsewhere";

    // The same history twice, as each opening of a panel asks for it, and a peer's avatar out of range.
    const realtime::DataArray history{realtime::DataObject{{"playerId", nima.id},
                                                           {"playerName", "Nima"},
                                                           {"avatarCode", 77},
                                                           {"level", 3},
                                                           {"messageTime", std::int64_t{1'700'000'000'000}},
                                                           {"message", "old"}}};
    for (int time = 0; time < 2; ++time) {
        Server().Send(id, "chatController", {{"command", "getRecentChat"}, {"messageList", history}});
        Pass(0.5s);
    }
    // Older than both, it goes first.
    EXPECT_THAT(Shown(), ElementsAre("Nima: old", "Nima: زودتر از همه", "Sara: salam"));
    EXPECT_EQ(box->Messages().All().front().avatarCode, 0);
}

// A message that goes out as the connection breaks is lost without a word; when the connection is back, the room's
// history tells whether it or only its echo was lost, and it is sent again only in the first case.
TEST_F(ChatOverGameServer, AMessageLostInABreakIsSentAgainOnceWhenTheConnectionIsBack) {
    SignIn();
    Statics->ChatCoolDownTimer = 0s;
    standin::Peer& nima = OtherPlayer();
    nima.client.SendExtension("chatController", {{"command", "joinRoom"}});
    nima.Await(EventType::RoomJoin);
    OpenPublicBox();
    Until([&] { return box->IsJoined() && !box->IsWaitingForHistory(); });
    std::vector<std::string> taken;
    Server().GetChat().observer = [&](int, standin::PlayerId, const std::string& text, bool) { taken.push_back(text); };
    struct Case {
        const char* text;
        Seconds breaksAfter;  // with 0.2 s each way
    };
    for (const Case& test : {Case{"on its way", 0.05s}, Case{"its echo on its way", 0.3s}}) {
        SCOPED_TRACE(test.text);
        Network().SetDelay(0.2s, 0.2s);
        ASSERT_TRUE(box->Send(test.text));
        Pass(test.breaksAfter);
        Network().Cut(1s);
        Network().SetDelay(0s, 0s);
        Pass(10s);
        EXPECT_EQ(std::ranges::count(taken, test.text), 1);
        EXPECT_EQ(std::ranges::count(Shown(), std::string("Sara: ") + test.text), 1);
    }
    Server().GetChat().observer = nullptr;
}

// The server took the join, a cut lost its answer, and the resumed session is in the room: a join of it again would be
// answered with nothing.
TEST_F(ChatOverGameServer, AJoinWhoseAnswerACutLostEndsJoinedOnceTheSessionResumes) {
    SignIn();
    Network().SetDelay(0.2s, 0.2s);
    OpenPublicBox();
    CutWhileTheJoinsAnswerIsOnItsWay();
}

TEST_F(ChatOverGameServer, ALostConnectionInTheMenusLeavesTheRooms) {
    SignIn();
    OpenPublicBox();
    Until([&] { return box->IsJoined() && Statics->ChatRoom; });
    ASSERT_TRUE(box->Send("before"));
    Until([&] { return !box->Messages().empty(); });

    Server().GetSessions().DisconnectUser(Server().UserIdOf(id), realtime::DisconnectReason::Unknown, "lost");
    Until([&] { return !box->IsJoined(); });
    EXPECT_EQ(Statics->ChatRoom, nullptr);
    EXPECT_THAT(Shown(), ElementsAre("Sara: before")) << "the list stays until the box is started again";
}

TEST_F(ChatOverGameServer, TwoReportsBlockAPlayerForTenMinutesAcrossALogin) {
    SignIn();
    Statics->ChatCoolDownTimer = 0s;
    OpenPublicBox();
    Until([&] { return box->IsJoined(); });
    ASSERT_TRUE(box->Send("spam"));

    for (const char* name : {"Nima", "Leila"}) {
        OtherPlayer(name).client.SendExtension("chatController",
                                               {{"command", "report"}, {"reportedId", id}, {"message", "spam"}});
    }
    Until([&] { return box->IsBlocked(); });
    EXPECT_NEAR(box->BlockTimeLeft().count(), 600, 2);
    EXPECT_FALSE(box->Send("still here"));

    // The block holds across a login, and ends on the server's clock.
    Restart();
    FinishLoading(*this);
    OpenPublicBox();
    Until([&] { return box->IsJoined(); });
    EXPECT_TRUE(box->IsBlocked());
    Pass(Seconds(box->BlockTimeLeft().count() + 1));
    EXPECT_FALSE(box->IsBlocked());
    EXPECT_TRUE(box->Send("back again"));
    Until([&] { return Shown().back() == "Sara: back again"; });
}

}  // namespace
}  // namespace korvel
