#include "standin/http_listener.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

#include <fmt/core.h>

namespace korvel::standin {
namespace {

constexpr qint64 kMaxRequestBytes = 8192;
constexpr auto kConnectionLife = 10s;

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        default:
            return "Error";
    }
}

void Serve(QTcpSocket& socket, const HttpListener::Answer& answer) {
    const QByteArray head = socket.peek(kMaxRequestBytes);
    const bool isWhole = head.contains("\r\n\r\n");
    if (socket.state() != QAbstractSocket::ConnectedState || (!isWhole && head.size() < kMaxRequestBytes)) return;

    const QList<QByteArray> words = head.left(head.indexOf('\r')).split(' ');
    const bool isGet = isWhole && words.size() == 3 && words[0] == "GET";
    const HttpResponse response = isGet ? answer(words[1].toStdString()) : HttpResponse{.status = 400};
    socket.write(QByteArray::fromStdString(fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", response.status,
        Reason(response.status), response.contentType, response.body.size(), response.body)));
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
            QTimer::singleShot(kConnectionLife, socket, &QObject::deleteLater);
        }
    });
}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return _server->serverPort();
}

}  // namespace korvel::standin
