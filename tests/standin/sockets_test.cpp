// The server on real sockets and real time.

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <fmt/core.h>

#include "platform/web_socket_transport.h"
#include "realtime/wire.h"
#include "standin/http_listener.h"
#include "standin/peer.h"
#include "support/test_certificate.h"

namespace korvel::standin {
namespace {

using enum EventType;
using testing::HasSubstr;

// The server works on the transport, so the transport is declared first and destroyed last. The
// peers are declared after both and go before them.
class SocketsTest : public testing::Test {
protected:
    // Server and clients share this one thread, so neither moves on unless the event loop is run
    // here. The call sleeps until Qt has an event, which keeps the waiting loops from spinning;
    // their deadlines are looked at between steps.
    void Step() {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (Peer& peer : peers) peer.client.ProcessEvents();
    }

    // A list never moves its elements, so the reference returned stays valid when later peers are
    // added.
    Peer& Dial(int port) {
        return peers.emplace_back(transport, port, [this] { Step(); });
    }

    // Everything that the port says before it hangs up.
    std::string Exchange(int port, const QByteArray& bytes) {
        // Qt buffers the bytes until the connection is up. The blocking waitFor calls of the
        // socket would stop the server from answering, as it runs on the same thread, so the loop
        // steps instead. What was received can still be read after the other side has closed.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        socket.write(bytes);
        for (const Seconds end = transport.Now() + 20s; transport.Now() < end; Step()) {
            if (socket.state() == QAbstractSocket::UnconnectedState) return socket.readAll().toStdString();
        }
        throw std::runtime_error("the port did not hang up");
    }

    platform::WebSocketTransport transport;
    Server server{transport, {.port = 0, .passwordRounds = 1}};
    std::list<Peer> peers;
};

TEST_F(SocketsTest, APlayerLogsInResumesAndLeaves) {
    Peer& peer = Dial(server.Port()).Connected().SignUpAndPlay("phone");
    // Only the link is cut, so the peer comes back without logging in again, and its coins must
    // equal those it was told at the login.
    server.Cut(peer.id);
    peer.Await(ConnectionResume);
    EXPECT_EQ(peer.Ask("getPlayerCoin").GetInt("coin"), peer.playerData.GetInt("coin"));
    server.Kick(peer.id);
    EXPECT_EQ(peer.Await(ConnectionLost).reason, realtime::DisconnectReason::Kick);
}

TEST_F(SocketsTest, GarbageLeavesTheServerServing) {
    // The answer does not matter here. Exchange throws if the port stays open, so returning at all
    // is the check.
    Exchange(server.Port(), "\x01\xff not a handshake\r\n\r\n");
    // Our client never sends a frame beyond the limit, so a bare link does.
    const auto greedy = transport.Connect("127.0.0.1", server.Port());
    // The link opens in the background, so sending waits until it has left the Opening state, for
    // 20 seconds at most.
    for (const Seconds end = transport.Now() + 20s; greedy->GetState() == platform::Link::State::Opening;) {
        ASSERT_LT(transport.Now(), end);
        Step();
    }
    greedy->Send(std::string(realtime::kMaxFrameBytes + 1, 'x'));
    std::string farewell;
    // Each frame read replaces the one before, so the last one stands as the farewell. It can
    // arrive in the very step that closes the link, after which this loop ends, hence the second
    // drain below.
    for (const Seconds end = transport.Now() + 20s; greedy->GetState() != platform::Link::State::Closed; Step()) {
        ASSERT_LT(transport.Now(), end);
        while (const auto bytes = greedy->Receive()) farewell = realtime::Decode(*bytes).GetString("text");
    }
    while (const auto bytes = greedy->Receive()) farewell = realtime::Decode(*bytes).GetString("text");
    EXPECT_EQ(farewell, "oversized frame");
    // A fresh server gives its first player the id 1000, so getting it here shows that the garbage
    // has created no player.
    EXPECT_EQ(Dial(server.Port()).Connected().SignUpAndPlay("phone").id, 1000);
}

// The certificate is made for the test and trusted by that name alone; a client that trusts another one, or only the
// system's authorities, refuses the server before a word of the login is sent, and says that this was the cause.
TEST(SecureSockets, ALoginCrossesTlsAndAnUntrustedCertificateIsRefused) {
    using enum platform::Link::Refusal;
    // Both certificates carry the same names, so a client that trusts only the other one can
    // refuse for no reason but trust.
    const TestCertificate served = MakeTestCertificate("IP:127.0.0.1,DNS:localhost");
    const TestCertificate other = MakeTestCertificate("IP:127.0.0.1,DNS:localhost");
    platform::WebSocketTransport serving({.tls = {.certificate = served.certificate, .privateKey = served.privateKey}});
    Server server{serving, {.port = 0, .passwordRounds = 1}};
    std::list<Peer> peers;
    const auto step = [&] {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (Peer& peer : peers) peer.client.ProcessEvents();
    };
    // A failed connection need not be a refusal, so the two are checked apart: the plain client
    // does not connect, yet its refusal is None.
    struct Case {
        const char* name;
        platform::WebSocketTransport::Options::Tls tls;
        bool connects;
        platform::Link::Refusal refusal;
    };
    // Connections to this machine are plain by default, so the first three cases need onLoopback
    // to speak TLS at all. The last leaves it out and so sends a plain handshake to a port that
    // expects TLS.
    const Case cases[] = {
        {"the served certificate", {.trustedCertificates = served.certificate, .onLoopback = true}, true, None},
        {"another certificate", {.trustedCertificates = other.certificate, .onLoopback = true}, false, Certificate},
        {"the system's authorities", {.onLoopback = true}, false, Certificate},
        {"plain to a TLS port", {}, false, None},
    };
    // Trust is set when a transport is built, so every case gets its own. The list keeps them in
    // place while the peers use them.
    std::list<platform::WebSocketTransport> dialling;
    for (const Case& test : cases) {
        Peer& peer = peers.emplace_back(dialling.emplace_back(platform::WebSocketTransport::Options{.tls = test.tls}),
                                        server.Port(), step);
        // The same event reports success and failure, so this wait ends in every case.
        const realtime::Event connection = peer.Await(Connection);
        EXPECT_EQ(connection.success, test.connects) << test.name;
        EXPECT_EQ(connection.refusal, test.refusal) << test.name;
        if (test.connects) EXPECT_EQ(peer.SignUpAndPlay("phone").id, 1000);
    }
    // A trusted certificate for another name is refused too, and so is one that has expired.
    for (const auto& [name, trusted] : {std::pair("another name", MakeTestCertificate("DNS:elsewhere.test")),
                                        std::pair("expired", MakeTestCertificate("IP:127.0.0.1", -60))}) {
        // Here the client trusts the very certificate that is served, which leaves only the name
        // or the expiry as a cause for refusing.
        platform::WebSocketTransport servingIt(
            {.tls = {.certificate = trusted.certificate, .privateKey = trusted.privateKey}});
        Server impostor{servingIt, {.port = 0, .passwordRounds = 1}};
        platform::WebSocketTransport& trusting = dialling.emplace_back(platform::WebSocketTransport::Options{
            .tls = {.trustedCertificates = trusted.certificate, .onLoopback = true}});
        const realtime::Event connection = peers.emplace_back(trusting, impostor.Port(), step).Await(Connection);
        EXPECT_FALSE(connection.success) << name;
        EXPECT_EQ(connection.refusal, Certificate) << name;
        // The peers go before this round's server and its transport, which end with the loop body.
        peers.clear();
    }
}

// A port that answers the handshake with anything but its acceptance refused the connection; one that takes nothing,
// or hangs up unanswered, is a network that failed.
TEST_F(SocketsTest, AHandshakeThatIsAnsweredAndRefusedIsToldFromNoAnswer) {
    using enum platform::Link::Refusal;
    // Opens a port chosen by the system that waits for the first bytes, sends the fixed answer
    // whatever they were, and hangs up. An empty answer gives a port that takes the handshake and
    // closes without a word. The port stays open as long as the caller holds the pointer returned.
    const auto answering = [](std::string answer) {
        auto port = std::make_unique<QTcpServer>();
        port->listen(QHostAddress::LocalHost);
        QObject::connect(port.get(), &QTcpServer::newConnection, [server = port.get(), answer] {
            QTcpSocket* socket = server->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                socket->readAll();
                socket->write(QByteArray::fromStdString(answer));
                // Qt closes the socket only after the pending bytes are written, so the answer is
                // not cut off.
                socket->disconnectFromHost();
            });
        });
        return port;
    };
    const auto forbidden = answering("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
    const auto silent = answering("");
    // The listener is a temporary that is gone at the end of this statement. What remains is the
    // number of a port on which nobody listens any more.
    const int closedPort = transport.Listen(0, [] {})->Port();
    const std::pair<int, platform::Link::Refusal> cases[] = {
        {forbidden->serverPort(), Handshake}, {silent->serverPort(), None}, {closedPort, None}};
    for (const auto& [port, refusal] : cases) {
        const realtime::Event connection = Dial(port).Await(Connection);
        EXPECT_FALSE(connection.success) << port;
        EXPECT_EQ(connection.refusal, refusal) << port;
    }
}

TEST(SecureSockets, OnlyThisMachineIsReachedInPlainUnlessTheSettingsSaySo) {
    using Tls = platform::WebSocketTransport::Options::Tls;
    struct Case {
        const char* host;
        Tls tls;
        bool isSecure;
    };
    // The whole 127 block counts as this machine, and names are compared without regard to case.
    // "localhost.example.org" only begins like a local name and counts as remote. Each setting
    // turns one default round: onLoopback makes local connections secure, plainToRemoteHosts makes
    // remote ones plain.
    const Case cases[] = {
        {"127.0.0.1", {}, false},
        {"127.8.0.1", {}, false},
        {"::1", {}, false},
        {"LocalHost", {}, false},
        {"127.0.0.1", {.onLoopback = true}, true},
        {"example.org", {}, true},
        {"10.0.0.7", {}, true},
        {"localhost.example.org", {}, true},
        {"example.org", {.plainToRemoteHosts = true}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(platform::WebSocketTransport::IsSecureFor(test.host, test.tls), test.isSecure) << test.host;
    }
}

TEST_F(SocketsTest, AClosedOrTakenPortIsReported) {
    const int closedPort = transport.Listen(0, [] {})->Port();
    // Zero and negative numbers are no ports to dial, but they too must end in a failed Connection
    // event, as the closed port does.
    for (const int port : {closedPort, 0, -100}) EXPECT_FALSE(Dial(port).Await(Connection).success) << port;
    // Listening reports a taken port to its caller at once, by an exception, where dialling
    // reports by an event.
    EXPECT_THROW(transport.Listen(server.Port(), [] {}), std::runtime_error);
}

// A page in the player's browser, or a name that another site points at this machine, reaches neither port.
TEST_F(SocketsTest, BothPortsRefuseOtherSitesPagesAndNames) {
    // The request is a complete WebSocket handshake in which only Host and Origin vary, so a
    // refusal can come only from one of those two. Without an origin the header is left out, as
    // programs other than browsers do.
    const auto handshake = [](int port, std::string_view host, std::string_view origin) {
        std::string request = fmt::format(
            "GET {} HTTP/1.1\r\nHost: {}:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n",
            "/", host, port);
        if (!origin.empty()) request += fmt::format("Origin: {}\r\n", origin);
        return QByteArray::fromStdString(request + "\r\n");
    };
    // Whether the port hangs up within a moment, long before a silent peer would be given up.
    const auto hangsUp = [&](int port, const QByteArray& bytes) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        socket.write(bytes);
        // A port that hangs up ends the wait early; one that accepts costs the full 2 seconds
        // before the result is false.
        for (const Seconds end = transport.Now() + 2s; transport.Now() < end; Step()) {
            if (socket.state() == QAbstractSocket::UnconnectedState) return true;
        }
        return false;
    };
    for (const int port : {server.Port(), server.ChatPort()}) {
        SCOPED_TRACE(port);
        // Either header is enough to be refused: first a foreign Host without an Origin, then a
        // foreign Origin with a local Host.
        EXPECT_TRUE(hangsUp(port, handshake(port, "rebound.example", "")));
        EXPECT_TRUE(hangsUp(port, handshake(port, "127.0.0.1", "http://evil.example")));
        EXPECT_FALSE(hangsUp(port, handshake(port, "127.0.0.1", "")));
        EXPECT_FALSE(hangsUp(port, handshake(port, "localhost", "")));
    }
}

TEST_F(SocketsTest, TheHttpSideAnswersGetsAndPostsOfForms) {
    // The listener passes the method first, while Http takes the path first. Both are string views
    // here, so the compiler would not notice a mix-up.
    const HttpListener web(0, [&](std::string_view method, std::string_view path, std::string_view body) {
        return server.Http(path, method, body);
    });
    // The coordinator's answer ends with the number of the game server's port, not of the port
    // that was asked. A request without a Host header is answered too.
    EXPECT_THAT(Exchange(web.Port(), "GET /coordinator HTTP/1.1\r\n\r\n"),
                testing::EndsWith(std::to_string(server.Port()) + "}"));
    EXPECT_THAT(Exchange(web.Port(), "GET /none HTTP/1.1\r\n\r\n"), HasSubstr(" 404 "));
    EXPECT_THAT(Exchange(web.Port(), "\xff\r\n\r\n"), HasSubstr(" 400 "));
    // A browser names the host it meant: only this machine's own names reach the answers, so that a site whose name
    // was pointed here cannot read them.
    for (const auto& [host, status] : std::vector<std::pair<std::string, std::string>>{
             {"127.0.0.1:" + std::to_string(web.Port()), " 200 "},
             {"localhost", " 200 "},
             {"[::1]:80", " 200 "},
             {"rebound.example", " 421 "},
             {"127.0.0.1.rebound.example", " 421 "},
         }) {
        // The port in the header is not compared: "[::1]:80" passes although the listener is on
        // another one. The name must match as a whole, so "127.0.0.1.rebound.example" gets 421 in
        // spite of its beginning.
        EXPECT_THAT(Exchange(web.Port(), QByteArray::fromStdString(
                                             fmt::format("GET /coordinator HTTP/1.1\r\nHost: {}\r\n\r\n", host))),
                    HasSubstr(status))
            << host;
    }

    const std::string form = "token=spent&action=pay";
    // The length is passed apart from the form, so a request can state a wrong one. The true
    // length is 22 bytes.
    const auto post = [&](std::string_view path, std::string_view length) {
        return Exchange(web.Port(), QByteArray::fromStdString(fmt::format(
                                        "POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", path, length, form)));
    };
    EXPECT_THAT(post("/store/PaymentRequest.php", std::to_string(form.size())), HasSubstr(" 410 "));
    EXPECT_THAT(post("/coordinator", std::to_string(form.size())), HasSubstr(" 405 "));
    // With the right length this path answered 410, so a 400 here is due to the length alone:
    // missing, not a number, or negative.
    for (const char* length : {"", "many", "-1"}) {
        EXPECT_THAT(post("/store/PaymentRequest.php", length), HasSubstr(" 400 ")) << length;
    }
}

}  // namespace
}  // namespace korvel::standin
