// The chat client against another implementation of the protocol: Debian's python3-socketio, run by Debian's own
// interpreter, where tools/setup installs it (another python3 may come first on PATH and lack it).

#include <QCoreApplication>
#include <QProcess>
#include <csignal>

#include <gmock/gmock.h>

#include "platform/socket_io_client.h"
#include "platform/socket_io_codec.h"
#include "platform/web_socket_transport.h"
#include "support/test_files.h"

namespace korvel::platform {
namespace {

using testing::ElementsAre;

// Kept short so that many intervals pass in a few seconds; both go to the peer as its arguments.
constexpr int kPingIntervalMs = 300;
constexpr int kPingTimeoutMs = 300;
// Only a test that fails waits this long.
constexpr Seconds kPatience{10};

// Each test starts its own peer process and talks to it over a real web socket, so the time here
// is real and the checks on it need some slack.
class SocketIoPeerTest : public testing::Test {
protected:
    SocketIoPeerTest() {
        for (const char* name : {"open", "disconnect", "error", "close", "joined", "heard"}) {
            client.On(name, [this, name](const Json& data) { events.push_back({name, data}); });
        }
    }

    // A failed ASSERT here skips the test's body, while TearDown still runs.
    void SetUp() override {
        peer.setProgram("/usr/bin/python3");
        peer.setArguments({QString::fromStdString(TestFile("platform/socket_io_peer.py")),
                           QString::number(kPingIntervalMs), QString::number(kPingTimeoutMs)});
        // Errors go to the test's own output, which leaves the peer's standard output for the port
        // alone.
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.start();
        ASSERT_TRUE(peer.waitForStarted(5000)) << "cannot start /usr/bin/python3";
        // Data may arrive before the line is whole, so it waits on until there is a full line, or
        // until 10 s bring nothing or the peer ends.
        while (!peer.canReadLine() && peer.waitForReadyRead(10'000)) {
        }
        // Text that is no number becomes 0, which the next check reports.
        port = peer.readLine().trimmed().toInt();
        ASSERT_GT(port, 0) << "the peer did not start; does tools/setup install python3-socketio?";
    }

    // Stopped by its pid: a peer held by SIGSTOP only hears SIGKILL.
    void TearDown() override {
        if (peer.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(peer.processId()), SIGKILL);
        // Waits for the process to be gone before its QProcess is destroyed.
        peer.waitForFinished(5000);
    }

    // Pumps as the frame loop does, until the named event or a bounded wait; the events before it stay heard.
    bool RunUntil(const std::string& name, Seconds patience = kPatience) {
        const Seconds end = transport.Now() + patience;
        while (transport.Now() < end) {
            // Lets Qt's sockets work for at most 10 ms; only then does the client hand on what has
            // arrived.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            client.ProcessEvents();
            if (std::ranges::find(events, name, &Heard::name) != events.end()) return true;
        }
        return false;
    }

    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const auto& event : std::exchange(events, {})) names.push_back(event.name);
        return names;
    }

    void Open() {
        client.Connect({.host = "127.0.0.1", .port = port});
        ASSERT_TRUE(RunUntil("open"));
        ASSERT_THAT(TakeNames(), ElementsAre("open"));
    }

    struct Heard {
        std::string name;
        Json data;
    };

    QProcess peer;
    int port = 0;
    // Declared before the client, which uses it until its own end.
    WebSocketTransport transport{{.isText = true, .resource = std::string(socket_io::kResource)}};
    SocketIoClient client{transport};
    std::vector<Heard> events;
};

TEST_F(SocketIoPeerTest, ARoomHearsPersianAndEmojiBothWays) {
    Open();
    client.Emit("join", {"room-1"});
    ASSERT_TRUE(RunUntil("joined"));
    EXPECT_EQ(events.back().data, (Json::Object{{"room", "room-1"}, {"text", "خوش آمدید 🌹"}}));

    const Json message = Json::Object{{"room", "room-1"}, {"text", "سلام، «دوست» 👋🏽 🇮🇷"}};
    client.Emit("say", {message});
    ASSERT_TRUE(RunUntil("heard"));
    EXPECT_EQ(events.back().data, message);
}

// Eight intervals are 2.4 s, four times the 0.6 s after which a silent link is given up, so the
// pings must have been answered and counted.
TEST_F(SocketIoPeerTest, TheLinkHoldsOverManyPingIntervals) {
    Open();
    EXPECT_FALSE(RunUntil("disconnect", Seconds(8 * kPingIntervalMs / 1000.0)));
    EXPECT_TRUE(client.IsConnected());
    // A Socket.IO server keeps each client in a room named by its own id, so this needs no join.
    // The answer shows that the link still carries events and is not merely thought open.
    client.Emit("say", {Json::Object{{"room", client.Id()}}});
    EXPECT_TRUE(RunUntil("heard"));
}

TEST_F(SocketIoPeerTest, AfterTheServersDisconnectANewConnectionOpens) {
    Open();
    const std::string first = client.Id();
    client.Emit("kick");
    ASSERT_TRUE(RunUntil("close"));
    // The disconnect comes first and carries the reason.
    EXPECT_EQ(events.front().data, "io server disconnect");
    EXPECT_THAT(TakeNames(), ElementsAre("disconnect", "close"));

    Open();
    // The same client is used again, and a new id shows that the server opened a new session.
    EXPECT_NE(client.Id(), first);
}

TEST_F(SocketIoPeerTest, ASilentServerIsNoticedWithinIntervalAndTimeOut) {
    Open();
    ::kill(static_cast<pid_t>(peer.processId()), SIGSTOP);
    // A stopped process keeps its connection open, so no close arrives and only the missing pings
    // can give it away.
    const Seconds stoppedAt = transport.Now();
    ASSERT_TRUE(RunUntil("close"));
    const Seconds noticedAfter = transport.Now() - stoppedAt;
    EXPECT_EQ(events.front().data, "ping timeout");
    EXPECT_THAT(TakeNames(), ElementsAre("disconnect", "close"));
    // The last ping came at most an interval before the stop; the pump's turn adds a little.
    EXPECT_GT(noticedAfter, Seconds(kPingTimeoutMs / 1000.0 - 0.1));
    // The deadline is 0.6 s after the last ping, which came 0 to 0.3 s before the stop. That
    // leaves 0.3 to 0.6 s, and with the slack 0.2 to 0.8 s.
    EXPECT_LT(noticedAfter, Seconds((kPingIntervalMs + kPingTimeoutMs) / 1000.0 + 0.2));
}

}  // namespace
}  // namespace korvel::platform
