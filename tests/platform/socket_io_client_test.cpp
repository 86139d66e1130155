/*
 * Drives the Socket.IO client against a scripted server on an in-memory network, where time moves
 * only when a test advances it. A test queues frames with Serve, lets Run deliver them and pump
 * the client, then compares what the server heard and which events the client raised. Most tests
 * begin with Open, which walks through both handshakes and leaves the event list empty. Taking
 * events or frames also removes them, so each check sees only what came since the last one.
 */
#include "platform/socket_io_client.h"

#include <gmock/gmock.h>

#include "platform/log.h"
#include "platform/memory_network.h"
#include "platform/socket_io_codec.h"

namespace korvel::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One turn of the frame loop, in seconds; it divides the times below evenly.
constexpr double kStep = 0.05;
// The server's heartbeat in these tests: a dead link shows after 1.5 s without a ping.
constexpr Seconds kPingInterval{1};
constexpr Seconds kPingTimeout{0.5};

// A server scripted frame by frame, and the client's events as "name data".
class SocketIoClientTest : public testing::Test {
protected:
    SocketIoClientTest() {
        // Events outside this list have no handler, which the test of an unheard event relies on.
        for (const char* name : {"open", "disconnect", "error", "close", "say", "get_data"}) {
            client.On(name,
                      [this, name](const Json& data) { events.push_back(std::string(name) + " " + data.Dump()); });
        }
        // The sink belongs to the whole process and captures this fixture, so the destructor has
        // to take it out again.
        Log::SetSink([this](Log::Level, std::string_view message) { logged.emplace_back(message); });
    }
    ~SocketIoClientTest() override { Log::SetSink({}); }

    // Moves time on, pumping the client as the frame loop does.
    void Run(double seconds) {
        // The small tolerance absorbs the rounding of repeated 0.05 steps, so Run(0.1) makes two
        // turns and not a third.
        for (double run = 0; run < seconds - 1e-9; run += kStep) {
            network.Advance(kStep);
            // A new connection replaces the link of the one before, so Serve and Heard speak to
            // the latest.
            if (auto link = listener->Accept()) server = std::move(link);
            client.ProcessEvents();
        }
    }

    void Serve(const std::string& frame) { server->Send(frame); }

    // Drains all frames that have arrived; with no link the answer is empty.
    std::vector<std::string> Heard() {
        std::vector<std::string> frames;
        while (server) {
            auto frame = server->Receive();
            if (!frame) break;
            frames.push_back(std::move(*frame));
        }
        return frames;
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    // Connects and plays the server's part: the engine's open packet first, then the answer to the
    // client's request for the namespace. The root namespace is left out of a frame, any other is
    // written with a comma after it. A failed ASSERT here ends only this helper, not the test that
    // called it.
    void Open(const std::string& nsp = "/") {
        client.Connect({.host = "chat", .port = listener->Port(), .nsp = nsp});
        Run(0.1);
        Serve(Encode(
            socket_io::OpenPacket({.sid = "engine", .pingInterval = kPingInterval, .pingTimeout = kPingTimeout})));
        Run(0.1);
        ASSERT_THAT(Heard(), ElementsAre(nsp == "/" ? "40" : "40" + nsp + ","));
        Serve(nsp == "/" ? R"(40{"sid":"s1"})" : "40" + nsp + R"(,{"sid":"s1"})");
        Run(0.1);
        ASSERT_THAT(TakeEvents(), ElementsAre(R"(open {"sid":"s1"})"));
    }

    // Declared first, so it is destroyed last and outlives the listener, the link and the client
    // that use it.
    MemoryNetwork network;
    std::unique_ptr<Listener> listener = network.Listen(0, [] {});
    std::unique_ptr<Link> server;
    SocketIoClient client{network};
    std::vector<std::string> events;
    std::vector<std::string> logged;
};

TEST_F(SocketIoClientTest, TheNamespaceOpensOnTheServersAnswer) {
    // The second pass uses the same client, so it also shows that one can connect again after a
    // disconnect.
    for (const std::string nsp : {"/", "/chat"}) {
        SCOPED_TRACE(nsp);
        EXPECT_FALSE(client.IsConnecting());
        Open(nsp);
        EXPECT_TRUE(client.IsConnected());
        EXPECT_EQ(client.Id(), "s1");
        // A second call changes nothing while connected.
        client.Connect({.host = "chat", .port = listener->Port()});
        client.Disconnect();
        Run(0.1);
        // Only the goodbye is heard: the second Connect sent nothing, neither for a new link nor
        // for another namespace.
        EXPECT_THAT(Heard(), ElementsAre(nsp == "/" ? "41" : "41" + nsp + ","));
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(R"(disconnect "io client disconnect")", R"(close "io client disconnect")"));
        EXPECT_FALSE(client.IsConnected());
        EXPECT_EQ(client.Id(), "");
    }
}

TEST_F(SocketIoClientTest, EventsTravelBothWaysAsJsonArrays) {
    Open();
    Serve(R"(42["get_data",{"data":"\u0633\u0644\u0627\u0645 \ud83d\ude00"}])");
    Serve(R"(42["say"])");
    Serve(R"(42["say","a",2])");
    Serve(R"(42["unheard",1])");
    Serve(R"(42/other,["say","elsewhere"])");
    Run(0.1);
    // An event without arguments gives null, one argument is passed as itself, and several come as
    // an array. The event for another namespace raises nothing here.
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(get_data {"data":"سلام 😀"})", "say null", R"(say ["a",2])"));

    client.Emit("send_chat_message", {"درود 👋🏽", Json::Object{{"n", 1}}});
    client.Emit("bare");
    Run(0.1);
    EXPECT_THAT(Heard(), ElementsAre(R"(42["send_chat_message","درود 👋🏽",{"n":1}])", R"(42["bare"])"));
    EXPECT_TRUE(client.IsConnected());
}

// Each round lasts 1.05 s, under the 1.5 s allowed, and eight of them far exceed it, so only a
// deadline renewed by each ping keeps the link. Text after the ping's digit must come back in the
// answer.
TEST_F(SocketIoClientTest, PingsAreAnsweredAndHoldTheLinkOverManyIntervals) {
    Open();
    for (int ping = 0; ping < 8; ++ping) {
        Run(kPingInterval.count());
        Serve(ping == 3 ? "2probe" : "2");
        Run(kStep);
        EXPECT_THAT(Heard(), ElementsAre(ping == 3 ? "3probe" : "3"));
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(SocketIoClientTest, NoPingForIntervalAndTimeOutIsADeadLink) {
    Open();
    Serve("2");
    // If the ping is read in the first turn, at 0.05 s, the deadline falls at 1.55 s: nothing may
    // happen by 1.4 s, and the link must be gone by 1.6 s.
    Run(kPingInterval.count() + kPingTimeout.count() - 0.1);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Run(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(disconnect "ping timeout")", R"(close "ping timeout")"));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("no ping in time")));
    EXPECT_FALSE(client.IsConnected());
}

// Four ways to end: the server closes the namespace, closes the engine, drops its link, or the
// network is cut. Just the first has a reason of its own; the others count as a closed transport.
TEST_F(SocketIoClientTest, TheServersDisconnectOrALostLinkEndsTheNamespace) {
    const struct {
        std::function<void()> end;
        std::string reason;
    } cases[] = {
        {[this] { Serve("41"); }, "io server disconnect"},
        {[this] { Serve("1"); }, "transport close"},
        {[this] { server.reset(); }, "transport close"},
        {[this] { network.Cut(); }, "transport close"},
    };
    for (const auto& [end, reason] : cases) {
        SCOPED_TRACE(reason);
        Open();
        end();
        Run(0.1);
        EXPECT_THAT(TakeEvents(), ElementsAre("disconnect \"" + reason + "\"", "close \"" + reason + "\""));
        // Nothing tries again by itself.
        Run(5);
        EXPECT_THAT(TakeEvents(), IsEmpty());
        EXPECT_FALSE(client.IsConnecting());
    }
}

// The namespace never opened in these attempts, so there is an error and a close but no
// disconnect. Each attempt starts on the same client after the last has failed.
TEST_F(SocketIoClientTest, AFailedAttemptGivesErrorThenClose) {
    // Refused: nobody listens there.
    client.Connect({.host = "chat", .port = listener->Port() + 1});
    Run(0.1);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(error "cannot reach the server")", R"(close "transport close")"));

    // The namespace refused.
    client.Connect({.host = "chat", .port = listener->Port()});
    Run(0.1);
    Serve(Encode(socket_io::OpenPacket({.sid = "engine", .pingInterval = kPingInterval, .pingTimeout = kPingTimeout})));
    Serve(R"(44{"message":"not welcome"})");
    Run(0.1);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(error {"message":"not welcome"})", R"(close "connect error")"));

    // Accepted, and then nothing.
    client.Connect({.host = "chat", .port = listener->Port(), .connectTimeOut = Seconds(3)});
    // With a limit of 3 s the client is still trying at 2.9 s and has given up at 3.1 s.
    Run(2.9);
    EXPECT_TRUE(client.IsConnecting());
    Run(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(error "no answer in time")", R"(close "connect timeout")"));
    EXPECT_FALSE(client.IsConnecting());
}

// Besides broken frames this covers well-formed ones at the wrong time, such as a second open
// packet or a second answer for the namespace. The oversized frame carries kMaxFrameBytes letters,
// so its wrapping alone takes it past the limit.
TEST_F(SocketIoClientTest, MalformedOrOversizedInputClosesTheLinkWithItsReason) {
    const std::string frames[] = {
        "9",
        "4x",
        "42{}",
        R"(42["disconnect"])",
        R"(0{"sid":"again","pingInterval":1000,"pingTimeout":500})",
        R"(40{"sid":"again"})",
        R"(42["say",")" + std::string(socket_io::kMaxFrameBytes, 'x') + R"("])",
    };
    for (const std::string& frame : frames) {
        SCOPED_TRACE(frame.substr(0, 40));
        Open();
        logged.clear();
        Serve(frame);
        // Already queued behind the bad frame, this one must never reach its handler.
        Serve(R"(42["say","after"])");
        Run(0.1);
        ASSERT_EQ(TakeEvents(), (std::vector<std::string>{R"(disconnect "parse error")", R"(close "parse error")"}));
        EXPECT_THAT(logged, ElementsAre(HasSubstr("closing the link")));
        EXPECT_FALSE(client.IsConnected());
    }

    // Before the handshake, anything but the open packet is a fault.
    for (const std::string frame : {"2", R"(40{"sid":"early"})", R"(0{"sid":"engine"})"}) {
        SCOPED_TRACE(frame);
        client.Connect({.host = "chat", .port = listener->Port()});
        Run(0.1);
        Serve(frame);
        Run(0.1);
        EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("error"), R"(close "parse error")"));
    }
}

// Neither kind is supported, but both are valid protocol, so they cost a log line each and the
// link goes on.
TEST_F(SocketIoClientTest, AcknowledgementsAndBinaryPacketsAreDroppedAndLogged) {
    Open();
    Serve("431[]");
    Serve(R"(451-["say",{"_placeholder":true,"num":0}])");
    Serve(R"(42["say","still here"])");
    Run(0.1);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(say "still here")"));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("dropped"), HasSubstr("dropped")));
}

TEST_F(SocketIoClientTest, AHandlerMayDestroyTheClient) {
    auto owned = std::make_unique<SocketIoClient>(network);
    int calls = 0;
    // The handler destroys the client that is calling it, so after the call the client may not
    // touch its own members.
    owned->On("say", [&](const Json&) {
        ++calls;
        owned.reset();
    });
    owned->Connect({.host = "chat", .port = listener->Port()});
    // Run pumps the fixture's client only; here it serves to accept the link. The owned client is
    // first pumped in the loop below, after all four frames were sent.
    Run(0.1);
    Serve(Encode(socket_io::OpenPacket({.sid = "engine", .pingInterval = kPingInterval, .pingTimeout = kPingTimeout})));
    Serve(R"(40{"sid":"s1"})");
    Serve(R"(42["say",1])");
    Serve(R"(42["say",2])");
    for (int pump = 0; pump < 4 && owned; ++pump) {
        network.Advance(kStep);
        owned->ProcessEvents();
    }
    // The second event was already sent when the first destroyed the client, and must not be
    // delivered.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owned, nullptr);
}

}  // namespace
}  // namespace korvel::platform
