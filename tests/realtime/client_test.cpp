// The client against a peer that the test speaks for, frame by frame.

#include "realtime/client.h"

#include <gmock/gmock.h>

#include "platform/memory_network.h"
#include "realtime/wire.h"

namespace korvel::realtime {
namespace {

using enum EventType;
using testing::ElementsAre;
using testing::HasSubstr;

// Both ends sit on one in-memory network whose time the tests move with Advance. Members are
// initialised in declaration order and destroyed in reverse, so network must stay first: the
// listener and the client are made from it.
class ClientTest : public testing::Test {
protected:
    // Listens to every type, not just the expected ones, so an event that should not come fails
    // the ElementsAre checks.
    ClientTest() {
        for (const EventType type : kAllEventTypes) {
            client->AddEventListener(type, [this](const Event& event) { events.push_back(event); });
        }
    }

    // Goes in steps of 20 ms and takes over a new connection before the client handles its events,
    // so after a reconnect peer is the newer link. The client may be null, because a listener can
    // destroy it during the run.
    void Run(double seconds) {
        for (; seconds > 0; seconds -= 0.02) {
            network.Advance(0.02);
            if (auto link = listener->Accept()) peer = std::move(link);
            if (client) client->ProcessEvents();
        }
    }

    void Push(const DataObject& frame) { peer->Send(Encode(frame)); }

    // The first Run has to come before the frames, since it sets peer. A failed ASSERT in here
    // leaves just this helper, and the calling test goes on.
    void LogIn() {
        client->Connect({.host = "here", .port = 1});
        Run(0.1);
        Push({{"t", "welcome"}, {"token", "k"}, {"resumeSeconds", 30}});
        Push({{"t", "login"}, {"zone", "z"}, {"user", DataObject{{"id", 1}, {"name", "me"}}}});
        Run(0.1);
        ASSERT_THAT(TakeTypes(), ElementsAre(Connection, Login));
    }

    // Empties events as it reads them, so each call reports what came since the last. Checks on
    // events.at(0) have to come before it.
    std::vector<EventType> TakeTypes() {
        std::vector<EventType> types;
        for (const Event& event : std::exchange(events, {})) types.push_back(event.type);
        return types;
    }

    platform::MemoryNetwork network;
    std::unique_ptr<platform::Listener> listener = network.Listen(1, [] {});
    std::unique_ptr<platform::Link> peer;
    std::unique_ptr<Client> client = std::make_unique<Client>(network);
    std::vector<Event> events;
};

TEST_F(ClientTest, ARefusedOrUnansweredConnectionFailsWithoutBeingLost) {
    // Nobody listens on port 2, so that attempt is refused. On port 1 the link is accepted but no
    // welcome follows, so the attempt must give up within the 9 seconds.
    for (const int port : {2, 1}) {
        client->Connect({.host = "here", .port = port});
        EXPECT_TRUE(client->IsConnecting());
        Run(9);
        EXPECT_FALSE(events.at(0).success);
        EXPECT_THAT(TakeTypes(), ElementsAre(Connection));
    }
}

TEST_F(ClientTest, ASilentServerIsRetriedWithinSecondsAndThenGivenUp) {
    LogIn();
    Run(6.5);
    EXPECT_THAT(TakeTypes(), ElementsAre(ConnectionRetry));
    EXPECT_TRUE(client->IsConnecting());
    // Nobody answers the retry either, and 31 seconds outlast the 30 that the welcome gave as
    // resumeSeconds.
    Run(31);
    EXPECT_EQ(events.at(0).reason, DisconnectReason::Unknown);
    EXPECT_THAT(TakeTypes(), ElementsAre(ConnectionLost));
    EXPECT_EQ(client->MySelf(), nullptr);
}

TEST_F(ClientTest, ItsOwnLongPauseIsNoSilence) {
    LogIn();
    // Time jumps 8 seconds with no ProcessEvents in between, longer than the 6.5 that bring a
    // retry in the test above. Time in which the client itself did not run must not count against
    // the server.
    network.Advance(8);
    Run(1);
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(ClientTest, ABreakDuringALogoutIsALoss) {
    LogIn();
    client->Logout();
    network.Cut();
    Run(0.1);
    EXPECT_THAT(TakeTypes(), ElementsAre(ConnectionLost));
}

TEST_F(ClientTest, ABadFrameClosesWithItsReason) {
    // The first is no frame at all. The second decodes, but has a number where an object belongs,
    // and the message names that key.
    const std::pair<std::string, const char*> cases[] = {{"junk", "malformed"},
                                                         {Encode({{"t", "ext"}, {"params", 3}}), "\"params\""}};
    for (const auto& [bytes, reason] : cases) {
        LogIn();
        peer->Send(bytes);
        Run(0.1);
        EXPECT_THAT(events.at(0).errorMessage, HasSubstr(reason));
        EXPECT_THAT(TakeTypes(), ElementsAre(ConnectionLost));
    }
}

// The server would end the session over it.
TEST_F(ClientTest, AFrameBeyondTheLimitIsNotSentAndTheSessionStays) {
    LogIn();
    while (peer->Receive()) {
    }
    // The value alone is as long as the limit, so the frame around it exceeds it. The short call
    // after it shows that the session still works.
    client->SendExtension("customerSupport", {{"supportRequest", std::string(kMaxFrameBytes, 'W')}});
    client->SendExtension("customerSupport", {{"supportRequest", "short"}});
    Run(0.1);
    std::vector<std::string> sent;
    while (const auto bytes = peer->Receive())
        sent.push_back(Decode(*bytes).GetObject("params").GetString("supportRequest"));
    EXPECT_THAT(sent, ElementsAre("short"));
    EXPECT_TRUE(client->IsConnected());
    EXPECT_THAT(TakeTypes(), testing::IsEmpty());
}

TEST_F(ClientTest, AListenerMayDestroyItAndKeepARoom) {
    LogIn();
    // The fixture's recorder was added earlier and hears the join first. Then this listener
    // destroys the client while ProcessEvents is still running.
    client->AddEventListener(RoomJoin, [this](const Event&) { client.reset(); });
    client->AddEventListener(RoomJoin, [](const Event&) { ADD_FAILURE() << "heard after the end"; });
    Push({{"t", "roomJoin"}, {"room", DataObject{{"id", 4}, {"name", "MainRoom"}, {"users", DataArray{}}}}});
    Push({{"t", "ext"}, {"cmd", "late"}});
    Run(0.1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].room->name, "MainRoom");
    EXPECT_FALSE(events[0].room->isJoined);
}

TEST_F(ClientTest, AListenersErrorLosesNoLaterEvent) {
    LogIn();
    // Throws on the first frame, where n is a text, but not on the second, whose absent params
    // read as 0.
    client->AddEventListener(ExtensionResponse, [](const Event& event) { event.params.GetInt("n"); });
    Push({{"t", "ext"}, {"cmd", "bad"}, {"params", DataObject{{"n", "x"}}}});
    Push({{"t", "ext"}, {"cmd", "good"}});
    EXPECT_THROW(client->ProcessEvents(), DataError);
    client->ProcessEvents();
    EXPECT_EQ(events.back().cmd, "good");
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(ClientTest, KeepsTheBuddyList) {
    LogIn();
    const auto buddy = [](const char* name, bool isOnline) {
        return DataObject{{"name", name}, {"isOnline", isOnline}};
    };
    // The list starts as a, b and grows to a, b, c; once a is removed, b is at 0 and c at 1. The
    // last frame names the user of LogIn, hence isItMe.
    Push({{"t", "buddyList"}, {"buddies", DataArray{buddy("a", false), buddy("b", false)}}});
    Push({{"t", "buddyAdd"}, {"buddy", buddy("c", false)}});
    Push({{"t", "buddyOnline"}, {"buddy", buddy("b", true)}});
    Push({{"t", "buddyRemove"}, {"buddy", buddy("a", false)}});
    Push({{"t", "buddyVariables"}, {"name", "c"}, {"variables", DataObject{{"level", 4}}}});
    Push({{"t", "buddyVariables"}, {"name", "me"}, {"variables", DataObject{{"SuggestUsers", "[]"}}}});
    Run(0.1);

    const auto buddies = client->BuddyList();
    ASSERT_EQ(buddies.size(), 2u);
    EXPECT_TRUE(buddies[0]->isOnline);
    EXPECT_EQ(buddies[1]->variables.GetInt("level"), 4);
    EXPECT_TRUE(events.back().isItMe);
    EXPECT_THAT(events.back().changedVars, ElementsAre("SuggestUsers"));
    EXPECT_THAT(TakeTypes(), ElementsAre(BuddyListInit, BuddyAdd, BuddyOnlineStateUpdate, BuddyRemove,
                                         BuddyVariablesUpdate, BuddyVariablesUpdate));
}

TEST_F(ClientTest, DelayedAndStalledFramesKeepTheirOrder) {
    LogIn();
    // Frames may take up to half a second each, and the stall holds them all back for one. Nothing
    // is there after 0.9 seconds, and everything after 1.1, still in the order sent.
    network.SetDelay(platform::Seconds(0), platform::Seconds(0.5));
    network.Stall(platform::Seconds(1));
    for (int n = 0; n < 20; ++n) Push({{"t", "ext"}, {"params", DataObject{{"n", n}}}});
    Run(0.9);
    EXPECT_TRUE(events.empty());
    Run(0.2);
    for (int n = 0; n < 20; ++n) EXPECT_EQ(events.at(n).params.GetInt("n"), n);
}

// Another player's network: the same server and clock, and faults of its own.
TEST_F(ClientTest, ALanesFaultsTouchOnlyItsOwnConnections) {
    LogIn();
    platform::MemoryNetwork lane = network.Lane();
    Client other(lane);
    other.Connect({.host = "here", .port = 1});
    // Not Run, which would put the other client's link into peer.
    network.Advance(0.02);
    const std::unique_ptr<platform::Link> otherPeer = listener->Accept();
    ASSERT_TRUE(otherPeer);

    lane.Stall(platform::Seconds(1));
    Push({{"t", "ext"}, {"params", DataObject{{"n", 1}}}});
    Run(0.1);
    EXPECT_THAT(TakeTypes(), ElementsAre(ExtensionResponse));

    lane.Cut(platform::Seconds(5));
    Run(0.1);
    EXPECT_EQ(otherPeer->GetState(), platform::Link::State::Closed);
    EXPECT_EQ(peer->GetState(), platform::Link::State::Open);
    EXPECT_TRUE(network.IsOnline());
    EXPECT_FALSE(lane.IsOnline());
    Push({{"t", "ext"}, {"params", DataObject{{"n", 2}}}});
    Run(0.1);
    EXPECT_THAT(TakeTypes(), ElementsAre(ExtensionResponse));
}

}  // namespace
}  // namespace korvel::realtime
