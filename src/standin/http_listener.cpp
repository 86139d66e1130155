/*
 * Answers small HTTP requests on the loopback interface, one per connection. Each arrival of data
 * runs Serve, which looks at everything received so far and returns without effect until the
 * request is whole or can no longer become so. It then passes method, target and body to the
 * callback, or refuses with 400 or 421 by itself, and closes the connection. No state is kept
 * between arrivals except the bytes in the socket's own buffer.
 */
#include "standin/http_listener.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/url.h"

namespace korvel::standin {
namespace {

// Counts head and body together. It is also the socket's read buffer size, so one peek can see all
// that the socket holds.
constexpr qint64 kMaxRequestBytes = 8192;
constexpr auto kConnectionLife = 10s;

// The value of a header of the request's head; none when it is missing.
std::optional<QByteArray> Header(const QByteArray& head, const QByteArray& name) {
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon >= 0 && line.left(colon).trimmed().toLower() == name) return line.mid(colon + 1).trimmed();
    }
    return std::nullopt;
}

// The body's length, from its header; none when it is missing or not a number. Chunked bodies are not taken.
std::optional<qsizetype> ContentLength(const QByteArray& head) {
    bool isNumber = false;
    // A missing header becomes empty text, which fails to parse just as "abc" does; "-1" parses
    // but is turned down by the sign check.
    const qsizetype length = Header(head, "content-length").value_or("").toLongLong(&isNumber);
    return isNumber && length >= 0 ? std::optional(length) : std::nullopt;
}

// A browser names the host that it meant. Another name than this machine's own is one that some site pointed here,
// whose pages would then read the answers; a request with no name comes from no browser.
bool IsForThisMachine(const QByteArray& head) {
    const std::optional<QByteArray> host = Header(head, "host");
    // Parsing the value as a URL strips the port, so "localhost:8080" is compared as "localhost".
    return !host || platform::IsLoopbackHost(QUrl("http://" + QString::fromLatin1(*host)).host().toStdString());
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 302:
            return "Found";
        case 421:
            return "Misdirected Request";
        default:
            return "Error";
    }
}

void Serve(QTcpSocket& socket, const HttpListener::Answer& answer) {
    // Peeking leaves the bytes in the buffer, so the next arrival sees the request from its start
    // again.
    const QByteArray request = socket.peek(kMaxRequestBytes);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    const bool isFull = request.size() >= kMaxRequestBytes;
    // The state check keeps data that arrives after disconnectFromHost from getting a second
    // answer. A full buffer without a head's end goes on to the 400, since waiting could bring
    // nothing more.
    if (socket.state() != QAbstractSocket::ConnectedState || (headEnd < 0 && !isFull)) return;

    const QByteArray head = request.left(headEnd);
    const qsizetype lineEnd = head.indexOf('\r');
    const QList<QByteArray> words = (lineEnd < 0 ? head : head.left(lineEnd)).split(' ');
    const bool isKnown = headEnd >= 0 && words.size() == 3 && (words[0] == "GET" || words[0] == "POST");
    const std::optional<qsizetype> length = words[0] == "POST" ? ContentLength(head) : std::optional<qsizetype>(0);
    // With a blank line found at 100 and a length of 50, the body starts at 104 and the request is
    // whole at 154 bytes.
    const qsizetype bodyStart = headEnd + 4;
    // Wait for the rest of a body that fits.
    if (isKnown && length && bodyStart + *length <= kMaxRequestBytes && request.size() < bodyStart + *length) return;

    const bool isWhole = isKnown && length && request.size() >= bodyStart + *length;
    const HttpResponse response = !isWhole                  ? HttpResponse{.status = 400}
                                  : !IsForThisMachine(head) ? HttpResponse{.status = 421}
                                                            : answer(words[0].toStdString(), words[1].toStdString(),
                                                                     request.mid(bodyStart, *length).toStdString());
    socket.write(QByteArray::fromStdString(fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}Connection: close\r\n\r\n{}", response.status,
        Reason(response.status), response.contentType, response.body.size(),
        response.location.empty() ? "" : fmt::format("Location: {}\r\n", response.location), response.body)));
    socket.disconnectFromHost();
}

}  // namespace

HttpListener::HttpListener(int port, Answer answer)
    : _answer(std::move(answer)), _server(std::make_unique<QTcpServer>()) {
    if (!_server->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
        throw std::runtime_error(
            fmt::format("cannot listen on port {}: {}", port, _server->errorString().toStdString()));
    }
    QObject::connect(_server.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = _server->nextPendingConnection()) {
            socket->setReadBufferSize(kMaxRequestBytes);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket, _answer); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The socket is the timer's context, so the timer lapses if the socket is deleted
            // sooner.
            QTimer::singleShot(kConnectionLife, socket, &QObject::deleteLater);
        }
    });
}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return _server->serverPort();
}

}  // namespace korvel::standin
