/*
 * Runs a server and its clients over a network object that the tests cut, stall, take offline or
 * advance at will. A test changes something on one side, lets time pass with Await or Run, and
 * then checks the events and the state that the other side holds. The fixture shares the server's
 * rooms and a list of logouts, which the server's callback fills. Where nothing should arrive
 * there is no event to await, so those tests let time or a later message pass first and then
 * count.
 */
#include "standin/sessions.h"

#include "realtime/wire.h"
#include "standin/peer.h"

namespace korvel::standin {
namespace {

using enum EventType;
using realtime::DisconnectReason;
using testing::ElementsAre;
using testing::HasSubstr;

class SessionsTest : public ServerFixture {
protected:
    SessionsTest() {
        // Logouts are kept in order and with repeats, so ElementsAre with one id also fails when a
        // player is logged out twice.
        server->OnLogout([this](PlayerId player) { loggedOut.push_back(player); });
        server->On("echo", [](const Request& request) { request.Reply(request.params); });
    }

    Rooms& rooms = server->GetRooms();
    std::vector<PlayerId> loggedOut;
};

TEST_F(SessionsTest, AResumeKeepsTheLoginAndCatchesUpOnRooms) {
    Peer& peer = NewPlayer();
    const int userId = peer.client.MySelf()->id;
    const int kept = rooms.Create({.name = "kept", .members = {peer.id}}).id;
    const int gone = rooms.Create({.name = "gone", .members = {peer.id}}).id;
    const auto room = peer.Await(RoomJoin).room;

    // All four breaks hit the same peer in turn, so each one after the first falls on a session
    // that has already been resumed.
    const std::function<void()> breaks[] = {[&] { network.Cut(5s); }, [&] { peer.client.KillConnection(); },
                                            [&] { server->Cut(peer.id); }, [&] { network.Stall(12s); }};
    int round = 0;
    for (const auto& breakIt : breaks) {
        breakIt();
        // The rooms change only once the client has noticed the break, so it can learn of the
        // changes only by catching up. The first round also removes "gone"; later rounds ask for a
        // room that is no longer there.
        peer.Await(ConnectionRetry);
        rooms.SetVariables(kept, {{"round", ++round}});
        rooms.Remove(gone);
        peer.Await(ConnectionResume);
        EXPECT_EQ(peer.client.MySelf()->id, userId);
        EXPECT_THAT(peer.client.JoinedRooms(), ElementsAre(room));
        // The room is read through the handle taken before the first break, so a resume has to
        // update the client's object in place, not replace it.
        EXPECT_EQ(room->variables.GetInt("round"), round);
        EXPECT_EQ(peer.Ask("echo", {{"n", round}}).GetInt("n"), round);
    }
    EXPECT_TRUE(loggedOut.empty());
}

// A wallet pushed as the connection broke is lost with the break; the resumed session hears it again, as it stands.
TEST_F(SessionsTest, AWalletPushedIntoABreakComesAgainAfterTheResume) {
    Peer& peer = NewPlayer();
    network.Stall(12s);
    // The account is changed as well as the message sent, because the push is lost and the later
    // copy must find 777 in the account.
    server->GetAccounts().At(peer.id).coin = 777;
    server->Send(peer.id, "updatePlayer", {{"coin", 777}});
    peer.Await(ConnectionResume);
    EXPECT_EQ(peer.Await(ExtensionResponse, "updatePlayer").params.GetInt("coin"), 777);
}

// Being idle for 120 seconds causes not even a retry, while 45 seconds offline ends the login on
// both sides. The breaks that other tests resume from are shorter: a cut of 5 seconds and stalls
// of 12.
TEST_F(SessionsTest, ALoginOutlastsIdlenessButNotALongOutage) {
    Peer& peer = NewPlayer();
    Run(120s);
    EXPECT_EQ(peer.Count(ConnectionRetry), 0);
    network.SetOnline(false);
    Run(45s);
    EXPECT_EQ(peer.Count(ConnectionLost), 1);
    EXPECT_THAT(loggedOut, ElementsAre(peer.id));
}

TEST_F(SessionsTest, EachEndHasItsReason) {
    // A second login to the same account ends the first one as a kick. In the last case the link
    // is cut before the kick, so the reason cannot reach the client and it reports Unknown.
    const std::pair<std::function<void(Peer&)>, DisconnectReason> cases[] = {
        {[](Peer& peer) { peer.client.Disconnect(); }, DisconnectReason::Manual},
        {[&](Peer& peer) { server->Kick(peer.id); }, DisconnectReason::Kick},
        {[&](Peer& peer) { server->BanPlayer(peer.id, {}); }, DisconnectReason::Ban},
        {[&](Peer& peer) { Connect().LogIn(peer.account); }, DisconnectReason::Kick},
        {[&](Peer& peer) { server->Cut(peer.id), server->Kick(peer.id); }, DisconnectReason::Unknown},
    };
    for (const auto& [end, reason] : cases) {
        Peer& peer = NewPlayer();
        end(peer);
        EXPECT_EQ(peer.Await(ConnectionLost).reason, reason);
        // The client may know of the end before the server has handled it, as when it disconnects
        // by itself, so the server gets a moment to log the player out.
        Run(0.1s);
        // Taking the list out leaves it empty for the next case.
        EXPECT_THAT(std::exchange(loggedOut, {}), ElementsAre(peer.id));
    }
}

TEST_F(SessionsTest, GarbageClosesOnlyItsOwnConnection) {
    Peer& peer = NewPlayer();
    const auto hello = [](int version, const char* token) {
        return realtime::Encode({{"t", "hello"}, {"version", version}, {"token", token}});
    };
    // Each case pairs the bytes with a part of the farewell expected. The oversized frame is one
    // byte past the limit. Version 99 fails on the version, while version 1 gets past that check
    // and fails on its token.
    const std::pair<std::string, const char*> cases[] = {{"\xff\xff", "malformed"},
                                                         {std::string(realtime::kMaxFrameBytes + 1, 0), "oversized"},
                                                         {realtime::Encode({{"t", "login"}}), "before the handshake"},
                                                         {hello(99, ""), "version"},
                                                         {hello(1, "guess"), "no session"}};
    for (const auto& [bytes, reason] : cases) {
        const auto link = network.Connect("", server->Port());
        Run(0.1s);
        link->Send(bytes);
        Run(0.1s);
        // The farewell has to arrive before the close: value() throws when nothing was received.
        EXPECT_THAT(realtime::Decode(link->Receive().value()).GetString("text"), HasSubstr(reason));
        EXPECT_EQ(link->GetState(), platform::Link::State::Closed);
    }
    EXPECT_NO_THROW(peer.Ask("echo"));
}

TEST_F(SessionsTest, AGuestReachesNoGameCommandAndNoPlayer) {
    Peer& player = NewPlayer();
    Peer& guest = Connect().EnterCoordinator();
    guest.client.SendExtension("echo");
    guest.client.SendPrivateMessage("psst", player.client.MySelf()->id);
    Run(1s);
    // Counts cannot be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(guest.Count(ExtensionResponse) + player.Count(PrivateMessage), 0);
}

TEST_F(SessionsTest, MembersSeeEachOtherAndTalk) {
    Peer& ava = NewPlayer();
    Peer& bob = NewPlayer();
    Peer& outsider = NewPlayer();
    // Ava takes one of the two places and Bob the other. The outsider is then refused three times:
    // "MainRoom" is full, "Table" was not created open, and "Nowhere" does not exist.
    const int roomId = rooms.Create({.name = "MainRoom", .maxUsers = 2, .isOpen = true, .members = {ava.id}}).id;
    rooms.Create({.name = "Table"});
    bob.client.JoinRoom("MainRoom");
    const auto seen = ava.Await(UserEnterRoom).user;
    EXPECT_EQ(seen, ava.client.GetUserByName(std::to_string(bob.id)));
    for (const auto* name : {"MainRoom", "Table", "Nowhere"}) {
        outsider.client.JoinRoom(name);
        outsider.Await(RoomJoinError);
    }

    // Nothing awaits this update. It leaves the server before Bob's messages do, so once Ava has
    // read those, his name must be there too.
    server->GetSessions().SetVariables(bob.id, {{"name", "Bob"}});
    outsider.client.SendPublicMessage("let me in", roomId);
    bob.client.SendPublicMessage("hello", roomId);
    bob.client.SendPrivateMessage("sendEmoji", ava.client.MySelf()->id, {{"emojiIndex", 3}});
    EXPECT_EQ(ava.Await(PublicMessage).message, "hello");
    EXPECT_EQ(ava.Await(PrivateMessage).data.GetInt("emojiIndex"), 3);
    EXPECT_EQ(bob.Await(PrivateMessage).sender, bob.client.MySelf());
    EXPECT_EQ(seen->variables.GetString("name"), "Bob");
    // Await has already taken the "hello" out of Ava's events, so anything still counted here
    // would be the outsider's message, which was sent before it.
    EXPECT_EQ(ava.Count(PublicMessage) + outsider.Count(PublicMessage) + outsider.Count(PrivateMessage), 0);

    bob.client.LeaveRoom(roomId);
    EXPECT_EQ(ava.Await(UserExitRoom).user, seen);
    EXPECT_TRUE(bob.Await(UserExitRoom).user->isItMe);
    EXPECT_TRUE(bob.client.RoomList().empty());
}

TEST_F(SessionsTest, SubscribersFollowAGroupsRooms) {
    const std::string group = "friend_game_lobby";
    Peer& peer = NewPlayer();
    const int first = rooms.Create({.name = "first", .groupId = group, .variables = {{"a", 1}}}).id;
    peer.client.SubscribeRoomGroup(group);
    peer.Await(RoomGroupSubscribe);
    const int second = rooms.Create({.name = "second", .groupId = group}).id;
    // A null value deletes the variable: {a: 1} becomes {b: 2}, yet both names are reported as
    // changed.
    rooms.SetVariables(first, {{"a", realtime::Value()}, {"b", 2}});
    rooms.Remove(second);

    EXPECT_EQ(peer.Await(RoomAdd).room->name, "second");
    EXPECT_THAT(peer.Await(RoomVariablesUpdate).changedVars, ElementsAre("a", "b"));
    EXPECT_EQ(peer.Await(RoomRemove).room->id, second);
    ASSERT_EQ(peer.client.GetRoomListFromGroup(group).size(), 1u);
    EXPECT_EQ(peer.client.GetRoomById(first)->variables, (DataObject{{"b", 2}}));

    // The first call succeeds and drops the group's rooms from the client; the repeat has nothing
    // to leave and gets the error.
    peer.client.UnsubscribeRoomGroup(group);
    peer.client.UnsubscribeRoomGroup(group);
    peer.client.SubscribeRoomGroup("nonsense");
    for (const auto type : {RoomGroupUnsubscribe, RoomGroupUnsubscribeError, RoomGroupSubscribeError}) peer.Await(type);
    EXPECT_TRUE(peer.client.RoomList().empty());
}

TEST_F(SessionsTest, AScriptDropsRepeatsAndDelays) {
    Peer& peer = NewPlayer();
    const auto numbered = [](int n) { return [n](const Message& message) { return message.params.GetInt("n") == n; }; };
    // A fault is used up by its first match. Of the requests 1, 2, 3, 2 the first 2 is dropped and
    // the second gets through, 3 is answered twice, and 1 comes a second late, which gives 3, 3,
    // 2, 1.
    server->GetScript().faults = {
        {.command = "echo", .when = numbered(1), .delay = 1s},
        {.command = "echo", .direction = Direction::ToServer, .when = numbered(2), .copies = 0},
        {.command = "echo", .when = numbered(3), .copies = 2}};
    for (const int n : {1, 2, 3, 2}) peer.client.SendExtension("echo", {{"n", n}});
    for (const int n : {3, 3, 2, 1}) EXPECT_EQ(peer.Await(ExtensionResponse, "echo").params.GetInt("n"), n);
}

TEST_F(SessionsTest, ATimerEndsWithItsHandle) {
    std::string ran;
    Timer late = server->After(2s, [&] { ran += "late "; });
    Timer cancelled = server->After(1s, [&] { ran += "cancelled "; });
    // The callback overwrites its own handle while it runs and must still be able to finish.
    // "first" comes at 1 s, "second" at 1.5 s and "late" at 2 s, all within the 3 s advanced.
    Timer chained = server->After(1s, [&] {
        chained = server->After(0.5s, [&] { ran += "second "; });
        ran += "first ";
    });
    cancelled.Cancel();
    network.Advance(3s);
    EXPECT_EQ(ran, "first second late ");
    EXPECT_FALSE(late.IsPending());
}

}  // namespace
}  // namespace korvel::standin
