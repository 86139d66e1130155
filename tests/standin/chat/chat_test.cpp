#include "standin/chat/chat.h"

#include "platform/log.h"
#include "standin/friends/friends_fixture.h"
#include "support/chat_peer.h"

namespace korvel::standin {
namespace {

using testing::Not;

class ChatTest : public FriendsFixture {
protected:
    // Names the account before the socket connects, since messages are listed under the sender's
    // name. Returns once the peer is ready. The reference stays valid when more peers are added,
    // because chatPeers is a std::list.
    ChatPeer& OnSocket(Peer& peer, const std::string& name) {
        server->GetAccounts().At(peer.id).name = name;
        auto& chat = chatPeers.emplace_back(network, server->ChatPort(), peer.id, name);
        chat.Connect();
        Until([&] { return chat.IsReady(); });
        return chat;
    }

    // The host's table with the guest seated, and the name of its chat room.
    std::pair<realtime::RoomPtr, std::string> TableOf(Peer& host, Peer& guest) {
        auto room = Create(host);
        Join(guest, room);
        return {room, room->variables.GetString("chatRoomName")};
    }

    // The limit is measured on the network's clock, not in real time. When it runs out, ASSERT_LT
    // leaves only this function: the test is marked as failed, but the caller goes on.
    template <class Condition>
    void Until(Condition condition, Seconds limit = 20s) {
        for (const Seconds end = network.Now() + limit; !condition();) {
            ASSERT_LT(network.Now(), end) << "the wait ran out";
            Pass(20ms);
        }
    }
    // Goes in steps of 20 ms and pumps the chat peers after each, so a reply can itself be
    // answered within the same call. A plain Run moves the clock without the peers reading
    // anything.
    void Pass(Seconds time) {
        for (const Seconds end = network.Now() + time; network.Now() < end;) {
            Run(20ms);
            for (auto& chat : chatPeers) chat.Pump();
        }
    }

    // The types in order of arrival, with repeats kept.
    static std::vector<std::string> Types(const ChatPeer& chat) {
        std::vector<std::string> types;
        for (const auto& notice : chat.notices) types.push_back(notice["type"].AsString());
        return types;
    }

    std::list<ChatPeer> chatPeers;
};

TEST_F(ChatTest, TheLoginNamesTheSocketAndOpensEveryChannel) {
    const DataObject& data = NewPlayer().loginData;
    EXPECT_EQ(data.GetString("chatPlatform"), "node");
    EXPECT_EQ(data.GetString("chatSocketIp"), "127.0.0.1");
    EXPECT_EQ(data.GetInt("chatSocketPort"), server->Port() + 2);
    EXPECT_EQ(server->ChatPort(), server->Port() + 2);
    const DataObject channels = DataObject::FromJson(data.GetString("ChatSettings")).GetObject("channels");
    for (const char* channel : {"Global", "FriendGameGlobal", "FriendGameChat", "SpectatorChat"}) {
        EXPECT_TRUE(channels.GetBool(channel)) << channel;
    }
    // The first match, in the onboarding league, earns the second level.
    EXPECT_LE(data.GetInt("minLevelUsingPublicChat"), 2);

    // Puts a new server in the place of the first, which ends with all it held. A new player has
    // to log in to see the other platform.
    server.emplace(network, Options{.passwordRounds = 1, .chatOverSocket = false});
    EXPECT_EQ(NewPlayer().loginData.GetString("chatPlatform"), "game");
}

TEST_F(ChatTest, ATablesChatRoomAdmitsItsMembersAndTellsTheOthersButNeverTheSender) {
    Peer& host = NewPlayer();
    Peer& guest = NewPlayer();
    Peer& outsider = NewPlayer();
    const auto [room, chatRoom] = TableOf(host, guest);
    ChatPeer& sara = OnSocket(host, "Sara");
    ChatPeer& nima = OnSocket(guest, "Nima");
    ChatPeer& leila = OnSocket(outsider, "Leila");

    // All three ask to join, but only those seated at the table are answered with its history. The
    // outsider gets no history and cannot speak there either.
    for (ChatPeer* chat : {&sara, &nima, &leila}) chat->Join(chatRoom);
    Pass(0.5s);
    EXPECT_THAT(Types(sara), Contains("get_privious_private_chats"));
    EXPECT_THAT(Types(leila), Not(Contains("get_privious_private_chats")));

    sara.Say(chatRoom, "سلام 🌹");
    leila.Say(chatRoom, "let me in");
    Pass(0.5s);
    EXPECT_THAT(nima.lists[chatRoom], ElementsAre("Sara: سلام 🌹"));
    EXPECT_THAT(sara.lists[chatRoom], ElementsAre("Sara: سلام 🌹")) << "its own, and nothing heard back";
    EXPECT_THAT(Types(sara), Not(Contains("get_other_user_chat")));
    EXPECT_THAT(Types(leila), Not(Contains("get_other_user_chat")));

    // One who has left the table hears its chat no more.
    guest.client.LeaveRoom(room->id);
    Pass(0.5s);
    // Forgets what came before, so that a message heard while still at the table does not count
    // against the check below.
    nima.notices.clear();
    sara.Say(chatRoom, "still there?");
    Pass(0.5s);
    EXPECT_THAT(Types(nima), Not(Contains("get_other_user_chat")));
}

// The other player of the client's tests says again, after a cut, what a table's history lacks, and only that: a
// message said just after the join is not in the history that answers it.
TEST_F(ChatTest, ThePeerSaysAgainAfterACutWhatTheTablesHistoryLacksAndNothingElse) {
    Peer& guest = NewPlayer();
    const std::string chatRoom = TableOf(NewPlayer(), guest).second;
    ChatPeer& nima = OnSocket(guest, "Nima");
    std::vector<std::string> taken;
    // Records the texts the server accepts. The lambda refers to a local of this test while the
    // server outlives it, so the observer is taken off at the end.
    server->GetChat().observer = [&](int, PlayerId, const std::string& text, bool) { taken.push_back(text); };

    nima.Join(chatRoom);
    // Run and not Pass: the peer does not read the history yet, so its message goes out before it
    // has seen the answer to its join.
    Run(20ms);  // the history that answers the join is on its way
    nima.Say(chatRoom, "arrived");
    Pass(0.5s);
    ASSERT_THAT(taken, ElementsAre("arrived"));

    server->GetChat().CutSockets();
    nima.Say(chatRoom, "lost");  // before the peer hears of the cut
    // Waits until the peer has noticed the cut and is connected again. Only then can it compare
    // the table's history with its own list.
    Until([&] { return nima.cuts == 1 && nima.IsReady(); });
    Pass(1s);
    // Arrived is in the history by now and is not repeated; lost, said into the cut socket, is
    // sent once more and taken once.
    EXPECT_THAT(taken, ElementsAre("arrived", "lost"));
    EXPECT_THAT(nima.lists[chatRoom], ElementsAre("Nima: arrived", "Nima: lost"));
    server->GetChat().observer = nullptr;
}

TEST_F(ChatTest, ASocketThatNamesNobodyIsAskedWhoItIsAndABrokenEnvelopeIsDropped) {
    Peer& sara = NewPlayer();
    ChatPeer& listener = OnSocket(sara, "Sara");
    // No player with this id has logged in, so the server cannot tell who is on the socket.
    // Connecting is allowed, but a message is answered by a request for the details and not passed
    // on.
    auto& stranger = chatPeers.emplace_back(network, server->ChatPort(), 987654, "Ghost");
    stranger.Connect();
    Pass(0.5s);
    EXPECT_THAT(Types(stranger), IsEmpty()) << "no history for a player who is not logged in";

    stranger.Emit("send_chat_message", {{"room_name", ChatPeer::kPublic}, {"message", "boo"}});
    Pass(0.5s);
    EXPECT_THAT(Types(stranger), ElementsAre("request_user_details"));
    EXPECT_THAT(listener.lists[ChatPeer::kPublic], IsEmpty());

    std::vector<std::string> logged;
    // The sink is global and refers to a local, so it is reset before the test ends. The four
    // broken envelopes must give one log line each and leave the connection standing.
    Log::SetSink([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
    for (const char* broken : {"", "00:11", "not hex at all", "000102030405060708090A0B0C0D0E0F:00112233"}) {
        listener.EmitRaw("send_chat_message", broken);
    }
    Pass(0.5s);
    Log::SetSink({});
    EXPECT_EQ(std::ranges::count_if(logged, [](const auto& line) { return line.find("does not open") != line.npos; }),
              4);
    EXPECT_TRUE(listener.IsReady());
}

TEST_F(ChatTest, ThePublicHistoryKeepsTheLastFiftyInOrder) {
    Peer& sara = NewPlayer();
    ChatPeer& talker = OnSocket(sara, "Sara");
    // The text is the number of the message, so the ends of the list tell which were kept: of 0 to
    // 59 the last fifty begin at 60 - 50 = 10.
    for (int i = 0; i < 60; ++i) talker.Say(ChatPeer::kPublic, std::to_string(i));
    Pass(0.5s);
    Peer& nima = NewPlayer();
    ChatPeer& late = OnSocket(nima, "Nima");
    const auto& list = late.lists[ChatPeer::kPublic];
    ASSERT_EQ(list.size(), 50U);
    EXPECT_EQ(list.front(), "Sara: 10");
    EXPECT_EQ(list.back(), "Sara: 59");
}

TEST_F(ChatTest, TwoReportersBlockAPlayerOnBothTransportsForTenMinutes) {
    Peer& sara = NewPlayer();
    Peer& nima = NewPlayer();
    Peer& leila = NewPlayer();
    ChatPeer& saraChat = OnSocket(sara, "Sara");
    ChatPeer& nimaChat = OnSocket(nima, "Nima");
    // Both join the public room on the game server too, so that Nima would hear Sara on either
    // way.
    for (Peer* peer : {&sara, &nima}) {
        peer->client.SendExtension("chatController", {{"command", "joinRoom"}});
        peer->Await(RoomJoin);
    }

    const auto report = [&](Peer& reporter) {
        reporter.client.SendExtension("chatController", {{"command", "report"}, {"reportedId", sara.id}});
    };
    // The second report by the same player adds nothing. Leila's is the second reporter and brings
    // the block.
    report(nima);
    report(nima);
    Pass(0.5s);
    EXPECT_FALSE(server->GetChat().IsBlocked(sara.id)) << "one reporter twice is one report";
    report(leila);
    const DataObject blocked = sara.Await(ExtensionResponse, "chatController").params;
    EXPECT_EQ(blocked.GetString("status"), "blocked");
    // The block is told as the time at which it ends, 600 seconds from now, give or take a second
    // for the way of the message.
    EXPECT_NEAR(blocked.GetDouble("blockTime"), static_cast<double>(server->UnixTime()) + 600, 1);

    // The block belongs to the player and not to the connection, so one message is tried on each
    // way and neither may arrive.
    saraChat.Say(ChatPeer::kPublic, "over the socket");
    sara.client.SendExtension("chatController", {{"command", "sendChat"}, {"message", "over the server"}});
    Pass(1s);
    EXPECT_THAT(nimaChat.lists[ChatPeer::kPublic], IsEmpty());
    EXPECT_EQ(nima.Count(PublicMessage), 0);

    // One second more than the 600 of the block, after which the player is heard again with no
    // further step.
    Pass(601s);
    EXPECT_FALSE(server->GetChat().IsBlocked(sara.id));
    sara.client.SendExtension("chatController", {{"command", "sendChat"}, {"message", "back"}});
    EXPECT_EQ(nima.Await(PublicMessage).message, "back");
}

TEST_F(ChatTest, ATableMessageOverTheGameServerReachesItsRoomAndItsRecentList) {
    Peer& host = NewPlayer();
    Peer& guest = NewPlayer();
    const auto room = Create(host);
    Join(guest, room);
    host.client.SendExtension("chatController",
                              {{"command", "sendChat"}, {"message", "hello table"}, {"roomId", room->id}});
    // The host is in the loop as well: over the game server the sender hears its own message back,
    // unlike on the socket.
    for (Peer* peer : {&host, &guest}) {
        const Event heard = peer->Await(PublicMessage);
        EXPECT_EQ(heard.message, "hello table");
        EXPECT_EQ(heard.data.GetInt("playerId"), host.id);
        EXPECT_GT(heard.data.GetLong("messageTime"), 0);
    }
    const DataObject recent = guest.Ask("chatController", {{"command", "getRecentChat"}, {"roomId", room->id}});
    EXPECT_TRUE(recent.Contains("isTableChat"));
    ASSERT_EQ(recent.GetArray("messageList").size(), 1U);
    EXPECT_EQ(recent.GetArray("messageList")[0].AsObject().GetString("message"), "hello table");

    host.client.SendExtension("chatController", {{"command", "joinRoom"}});
    const int publicRoom = host.Await(RoomJoin).room->id;
    // Without a roomId the message goes to the public room. The table and the public room keep
    // separate lists, so each holds exactly one message, and only the table's answer carries
    // isTableChat.
    host.client.SendExtension("chatController", {{"command", "sendChat"}, {"message", "hello all"}});
    const DataObject general = host.Ask("chatController", {{"command", "getRecentChat"}, {"roomId", publicRoom}});
    EXPECT_FALSE(general.Contains("isTableChat"));
    ASSERT_EQ(general.GetArray("messageList").size(), 1U);
    EXPECT_EQ(general.GetArray("messageList")[0].AsObject().GetString("message"), "hello all");
}

}  // namespace
}  // namespace korvel::standin
