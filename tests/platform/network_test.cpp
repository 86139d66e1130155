/*
 * Runs the HTTP client and the pinger over real sockets on the loopback interface. The server's
 * handlers run on the test's own thread, so nothing is answered unless RunUntil turns the event
 * loop. A test sets the answer and how it is sent, plain, trickling or flooding, before it makes
 * the request; the handlers then note what arrived and how many connections ended, which is how
 * the tests see the client hang up.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include "platform/http.h"
#include "platform/pinger.h"

namespace korvel::platform {
namespace {

using namespace std::chrono_literals;

bool RunUntil(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(10s); !condition() && !deadline.hasExpired(); usleep(1000)) {
        QCoreApplication::processEvents();
        // Outside a running loop, processEvents leaves alone the objects marked with deleteLater,
        // so their deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server.listen(QHostAddress::LocalHost);
        url = "http://127.0.0.1:" + std::to_string(server.serverPort());
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, &server, [this] { ++hangUps; });
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                received = socket->readAll().toStdString();
                socket->write(answer.c_str());
                if (floods) return Flood(*socket);
                // Closing the connection ends a body that came without a Content-Length.
                if (!trickles) return socket->disconnectFromHost();
                // A child of the socket, so the timer dies with it and can't write to a deleted
                // one.
                auto* timer = new QTimer(socket);
                timer->callOnTimeout([socket] { socket->write("x"); });
                timer->start(10ms);
            });
        });
    }

    // As fast as it is taken, keeping little in hand, so that `flooded` counts what the system took.
    void Flood(QTcpSocket& socket) {
        const QByteArray chunk(64 << 10, 'x');
        // Writes while less than one chunk waits in the socket, and is called again whenever bytes
        // have gone out; 256 MB is the ceiling if the client goes on taking them.
        const auto feed = [this, &socket, chunk] {
            while (socket.bytesToWrite() < chunk.size() && flooded < (256 << 20)) flooded += socket.write(chunk);
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, feed);
        feed();
    }

    // The callback drops its own handle, as the game's do.
    HttpResponse Get(HttpRequest request) {
        std::optional<HttpResponse> response;
        pending = http->Get(std::move(request), [&](HttpResponse answered) {
            pending.Abort();
            response = std::move(answered);
        });
        // Even an address refused at once must be answered later, from the loop: otherwise the
        // callback would abort the old handle before the new one is stored.
        EXPECT_FALSE(response);
        RunUntil([&] { return response.has_value(); });
        return response.value();
    }

    std::string url, answer, received;
    bool trickles = false, floods = false;
    int hangUps = 0;
    qint64 flooded = 0;
    QTcpServer server;
    std::unique_ptr<Http> http = DesktopHttp();
    Pending pending;
};

TEST_F(HttpTest, SendsHeadersAndDeliversTheBody) {
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
    const HttpResponse response = Get({.url = url + "/a?b", .headers = {{"Cache-Control", "no-cache"}}, .maxBytes = 5});
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, "hello");
    EXPECT_THAT(received, testing::StartsWith("GET /a?b "));
    EXPECT_THAT(received, testing::HasSubstr("Cache-Control: no-cache"));
}

TEST_F(HttpTest, NeverReportsAFailureAsSuccess) {
    // In turn: an error status, 3 of 9 promised bytes, 21 bytes against a limit of 10, and a
    // redirect out of HTTP.
    for (const char* failure :
         {"HTTP/1.1 404 Not Found\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
          "HTTP/1.1 200 OK\r\n\r\nlonger than ten bytes", "HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\n\r\n"}) {
        answer = failure;
        EXPECT_NE(Get({.url = url, .maxBytes = 10}).error, "") << failure;
    }
    server.close();
    for (const std::string& address : {url, std::string("file:///dev/null"), std::string()}) {
        EXPECT_NE(Get({.url = address}).error, "") << address;
    }
}

TEST_F(HttpTest, TheTimeOutEndsATricklingAnswer) {
    answer = "HTTP/1.1 200 OK\r\n\r\n";
    trickles = true;
    // A byte every 10 ms keeps the connection busy, so the time must run over the whole answer,
    // not over the silence between bytes.
    EXPECT_EQ(Get({.url = url, .timeOut = 200ms}).error, kHttpTimedOut);
}

TEST_F(HttpTest, AnEndlessAnswerIsCutAtTheLimit) {
    answer = "HTTP/1.1 200 OK\r\n\r\n";
    floods = true;
    EXPECT_EQ(Get({.url = url, .maxBytes = 1000}).error, kHttpTooLarge);
    EXPECT_TRUE(RunUntil([&] { return hangUps == 1; }));
    // What the system's buffers hold on both sides, and the little that Qt reads ahead.
    EXPECT_LT(flooded, 32 << 20);
}

TEST_F(HttpTest, DroppingTheHandleHangsUpAndSilencesTheCallback) {
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
    trickles = true;
    const auto never = [](const HttpResponse&) { ADD_FAILURE(); };
    http->Get({.url = "nonsense"}, never).Abort();
    // Aborts from within the client's own progress call, once part of the body has come. At 10 ms
    // a byte the whole of it would take 1000 seconds, far beyond RunUntil's patience.
    const auto abortMidway = [&](float fraction) {
        if (fraction > 0) pending.Abort();
    };
    pending = http->Get({.url = url, .onProgress = abortMidway}, never);
    EXPECT_TRUE(RunUntil([&] { return hangUps == 1; }));
}

RoundTrip Ping(const std::string& host) {
    std::optional<RoundTrip> answer;
    Pending pending;
    pending = DesktopPinger()->Ping(host, [&](RoundTrip roundTrip) {
        pending.Abort();
        answer = roundTrip;
    });
    EXPECT_FALSE(answer);
    RunUntil([&] { return answer.has_value(); });
    return answer.value();
}

TEST(Pinger, AnswersForTheLoopbackAndFailsForNoHost) {
    EXPECT_FALSE(Ping(""));
    // A refused socket is -1, which close rejects, so this is true only for a kind that this user
    // may open.
    const auto mayOpen = [](int type) { return close(socket(AF_INET, type, IPPROTO_ICMP)) == 0; };
    if (!mayOpen(SOCK_DGRAM) && !mayOpen(SOCK_RAW)) GTEST_SKIP() << "This user may not send echoes";
    // The loopback usually answers in far less than a millisecond, so a success has to be given as
    // 1 ms at the least.
    EXPECT_GE(Ping("127.0.0.1"), 1ms);
    EXPECT_GE(Ping("localhost"), 1ms);
}

}  // namespace
}  // namespace korvel::platform
