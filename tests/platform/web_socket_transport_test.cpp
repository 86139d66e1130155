// The real transport against a port that answers with garbage, as a captive portal or a stray service may.

#include "platform/web_socket_transport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

namespace korvel::platform {
namespace {

using namespace std::chrono_literals;

// Writes the chunk again and again to whoever connects, as fast as it is taken, until `offered` bytes have gone.
class GarbageServer {
public:
    GarbageServer(QByteArray chunk, qint64 offered) : _chunk(std::move(chunk)), _offered(offered) {
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, [this] { hungUp = true; });
            QObject::connect(socket, &QTcpSocket::bytesWritten, [this, socket] { Feed(*socket); });
            Feed(*socket);
        });
    }

    int Port() const { return _server.serverPort(); }

    qint64 sent = 0;
    bool hungUp = false;

private:
    // Only a little is kept in hand, so that `sent` counts what the system took, not what waits in this process.
    void Feed(QTcpSocket& socket) {
        while (socket.bytesToWrite() < _chunk.size() && sent < _offered) {
            socket.write(_chunk);
            sent += _chunk.size();
        }
    }

    QTcpServer _server;
    QByteArray _chunk;
    qint64 _offered;
};

// The most that this process has ever had resident.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

QByteArray Repeated(const char* text, qsizetype size) {
    return QByteArray(text).repeated(size / static_cast<qsizetype>(std::strlen(text)));
}

void AwaitClosing(Link& link) {
    for (const QDeadlineTimer deadline(20s); link.GetState() != Link::State::Closed && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

TEST(WebSocketTransport, APortThatAnswersWithGarbageIsCutAfterLittle) {
    constexpr qint64 kOffered = 256 << 20, kChunk = 64 << 10;
    const std::vector<std::pair<const char*, QByteArray>> kinds{
        {"random bytes", RandomBytes(kChunk)},
        {"one endless line", Repeated("x", kChunk)},
        {"a status line, then endless headers", "HTTP/1.1 101 Switching Protocols\r\n" + Repeated("a: b\r\n", kChunk)},
        {"endless lines", Repeated("garbage\r\n", kChunk)},
    };
    const double peakBefore = PeakMegabytes();
    for (const auto& [kind, chunk] : kinds) {
        GarbageServer server(chunk, kOffered);
        WebSocketTransport transport;
        std::unique_ptr<Link> link = transport.Connect("127.0.0.1", server.Port());
        AwaitClosing(*link);
        EXPECT_EQ(link->GetState(), Link::State::Closed) << kind;
        // What the system's buffers hold on both sides, and the little that the link reads.
        EXPECT_LT(server.sent, 32 << 20) << kind;
        EXPECT_FALSE(link->Receive()) << kind;
        EXPECT_LT(PeakMegabytes() - peakBefore, 48) << kind;
    }
}

// A peer that speaks the web socket's protocol but floods it, while the game is too busy to take what arrives.
TEST(WebSocketTransport, AFloodIsCutNotBuffered) {
    QWebSocketServer server("flood", QWebSocketServer::NonSecureMode);
    server.listen(QHostAddress::LocalHost);
    qint64 sent = 0;
    const QByteArray message(1 << 20, 'x');
    std::vector<std::unique_ptr<QWebSocket>> accepted;  // the server hands its sockets over to the caller
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        QWebSocket* socket = accepted.emplace_back(server.nextPendingConnection()).get();
        const auto feed = [&, socket] {
            while (socket->bytesToWrite() < message.size() && sent < (256 << 20))
                sent += socket->sendBinaryMessage(message);
        };
        QObject::connect(socket, &QWebSocket::bytesWritten, feed);
        feed();
    });
    const double peakBefore = PeakMegabytes();
    WebSocketTransport transport;
    std::unique_ptr<Link> link = transport.Connect("127.0.0.1", server.serverPort());
    AwaitClosing(*link);
    EXPECT_EQ(link->GetState(), Link::State::Closed);
    EXPECT_LT(sent, 64 << 20);
    EXPECT_LT(PeakMegabytes() - peakBefore, 64) << sent << " bytes sent";
}

// The socket's buffer is bounded so that a flood cannot fill it, and Qt reads a frame only once it is whole in there: a
// message of the longest length that the link takes, sent as one frame, must still come through, and one byte more not.
TEST(WebSocketTransport, TheLongestMessageInOneFrameIsTakenAndALongerOneRefused) {
    constexpr std::size_t kLongest = 256 << 10;
    for (const std::size_t length : {kLongest, kLongest + 1}) {
        QWebSocketServer server("long", QWebSocketServer::NonSecureMode);
        server.listen(QHostAddress::LocalHost);
        std::vector<std::unique_ptr<QWebSocket>> accepted;
        QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
            QWebSocket* socket = accepted.emplace_back(server.nextPendingConnection()).get();
            socket->setOutgoingFrameSize(2 * kLongest);
            socket->sendBinaryMessage(QByteArray(static_cast<qsizetype>(length), 'x'));
            socket->sendBinaryMessage("after");
        });
        WebSocketTransport transport({.maxMessageBytes = kLongest});
        std::unique_ptr<Link> link = transport.Connect("127.0.0.1", server.serverPort());
        std::vector<std::size_t> taken;
        for (const QDeadlineTimer deadline(5s);
             taken.size() < 2 && link->GetState() != Link::State::Closed && !deadline.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            while (const auto frame = link->Receive()) taken.push_back(frame->size());
        }
        if (length == kLongest) {
            EXPECT_THAT(taken, testing::ElementsAre(kLongest, 5));
        } else {
            EXPECT_THAT(taken, testing::IsEmpty());
            EXPECT_EQ(link->GetState(), Link::State::Closed);
        }
    }
}

// A handshake written by hand, as a browser's page or a site's rebound name would send it.
QByteArray Handshake(const QByteArray& host, const QByteArray& origin) {
    QByteArray request = "GET / HTTP/1.1\r\nHost: " + host + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" +
                         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    if (!origin.isEmpty()) request += "Origin: " + origin + "\r\n";
    return request + "\r\n";
}

// What the port answers to the handshake, and whether a link came of it, once the peer has had its say.
std::pair<std::string, bool> Answer(Listener& listener, const QByteArray& handshake) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(listener.Port()));
    socket.write(handshake);
    std::unique_ptr<Link> link;
    QByteArray answer;
    for (const QDeadlineTimer deadline(2s); !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        answer += socket.readAll();
        if (!link) link = listener.Accept();
        if (socket.state() == QAbstractSocket::UnconnectedState) break;
    }
    const bool open = link && link->GetState() == Link::State::Open;
    return {answer.left(answer.indexOf("\r\n")).toStdString(), open};
}

TEST(WebSocketTransport, AListenerTakesOnlyItsOwnPagesAndItsLoopbackNames) {
    WebSocketTransport transport({.origins = {"http://127.0.0.1:9961"}});
    const std::unique_ptr<Listener> listener = transport.Listen(0, [] {});
    const QByteArray own = "127.0.0.1:" + QByteArray::number(listener->Port());
    const struct {
        QByteArray host, origin;
        bool taken;
    } rows[] = {
        {own, "", true},
        {"localhost:" + QByteArray::number(listener->Port()), "", true},
        {"[::1]", "", true},
        {own, "http://127.0.0.1:9961", true},
        {own, "http://evil.example", false},
        {own, "http://127.0.0.1:9962", false},
        {own, "null", false},
        {"evil.example:" + QByteArray::number(listener->Port()), "", false},
        {"127.0.0.1.evil.example", "", false},
    };
    for (const auto& row : rows) {
        const auto [status, open] = Answer(*listener, Handshake(row.host, row.origin));
        EXPECT_EQ(open, row.taken) << row.host.toStdString() << " " << row.origin.toStdString() << ": " << status;
        if (!row.origin.isEmpty() && !row.taken) EXPECT_THAT(status, testing::Not(testing::HasSubstr("101")));
    }
}

// A peer that never reads what it is sent: the link is cut once its backlog passes the bound, and the backlog goes.
TEST(WebSocketTransport, APeerThatReadsNothingIsCutNotBufferedFor) {
    WebSocketTransport transport;
    const std::unique_ptr<Listener> listener = transport.Listen(0, [] {});
    QTcpSocket peer;
    peer.setReadBufferSize(4 << 10);  // it takes the system's share and no more
    peer.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(listener->Port()));
    peer.write(Handshake("127.0.0.1", ""));
    std::unique_ptr<Link> link;
    for (const QDeadlineTimer deadline(5s); !link && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        link = listener->Accept();
    }
    ASSERT_TRUE(link);
    const double peakBefore = PeakMegabytes();
    const std::string frame(1 << 20, 'x');
    int sent = 0;
    for (; sent < 256 && link->GetState() == Link::State::Open; ++sent) {
        link->Send(frame);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    AwaitClosing(*link);
    EXPECT_EQ(link->GetState(), Link::State::Closed);
    EXPECT_LT(sent, 64) << "frames of 1 MB sent before the cut";
    // All 256 held would be over 256 MB; the bound leaves room for the sanitizers, whose quarantine keeps freed frames.
    EXPECT_LT(PeakMegabytes() - peakBefore, 128);
}

}  // namespace
}  // namespace korvel::platform
