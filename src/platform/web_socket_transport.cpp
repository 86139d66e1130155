#include "platform/web_socket_transport.h"

#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <deque>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/log.h"

namespace korvel::platform {
namespace {

using namespace std::chrono_literals;

using Options = WebSocketTransport::Options;

class SocketLink final : public Link {
public:
    SocketLink(std::unique_ptr<QWebSocket> socket, const Options& options)
        : _socket(std::move(socket)), _isText(options.isText) {
        _socket->setMaxAllowedIncomingFrameSize(options.maxMessageBytes);
        _socket->setMaxAllowedIncomingMessageSize(options.maxMessageBytes);
        QObject::connect(_socket.get(), &QWebSocket::binaryMessageReceived, &_receiver,
                         [this](const QByteArray& bytes) { TakeBinary(bytes); });
        QObject::connect(_socket.get(), &QWebSocket::textMessageReceived, &_receiver,
                         [this](const QString& text) { TakeText(text); });
    }

    ~SocketLink() override {
        if (IsOpen()) _socket->close();
    }

    State GetState() const override {
        if (IsOpen() || !_inbox.empty()) return State::Open;
        const auto state = _socket->state();
        const bool isOpening = state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState;
        return isOpening ? State::Opening : State::Closed;
    }

    void Send(std::string frame) override {
        if (!IsOpen()) return;
        if (_isText) {
            _socket->sendTextMessage(QString::fromStdString(frame));
        } else {
            _socket->sendBinaryMessage(QByteArray::fromStdString(frame));
        }
        // A goodbye at exit sees no further turn of the event loop.
        _socket->flush();
    }

    std::optional<std::string> Receive() override {
        if (_inbox.empty()) return std::nullopt;
        std::string frame = std::move(_inbox.front());
        _inbox.pop_front();
        return frame;
    }

private:
    bool IsOpen() const { return _socket->state() == QAbstractSocket::ConnectedState; }

    void TakeBinary(const QByteArray& bytes) {
        if (!_isText) return _inbox.push_back(bytes.toStdString());
        Log::Warning("[WebSocket] dropped a binary message of {} bytes on a text link", bytes.size());
    }

    // A binary link reads no text: an empty frame is refused as malformed.
    void TakeText(const QString& text) { _inbox.push_back(_isText ? text.toStdString() : std::string()); }

    std::unique_ptr<QWebSocket> _socket;
    bool _isText;
    std::deque<std::string> _inbox;
    // Destroyed first, so that the dying socket signals nobody.
    QObject _receiver;
};

class SocketListener final : public Listener {
public:
    SocketListener(int port, std::function<void()> step, const Options& options) : _options(options) {
        if (!_server.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
            throw std::runtime_error(
                fmt::format("cannot listen on port {}: {}", port, _server.errorString().toStdString()));
        }
        QObject::connect(&_server, &QWebSocketServer::newConnection, [this] { Adopt(); });
        _timer.callOnTimeout(std::move(step));
        _timer.start(20ms);
    }

    int Port() const override { return _server.serverPort(); }

    std::unique_ptr<Link> Accept() override {
        if (_backlog.empty()) return nullptr;
        auto link = std::move(_backlog.front());
        _backlog.pop_front();
        return link;
    }

private:
    // At once, not at the server's next step: a socket drops the messages that nobody is listening for.
    void Adopt() {
        while (QWebSocket* socket = _server.nextPendingConnection()) {
            socket->setParent(nullptr);
            _backlog.push_back(std::make_unique<SocketLink>(std::unique_ptr<QWebSocket>(socket), _options));
        }
    }

    Options _options;
    QWebSocketServer _server{"Korvel", QWebSocketServer::NonSecureMode};
    std::deque<std::unique_ptr<Link>> _backlog;
    QTimer _timer;
};

}  // namespace

Seconds WebSocketTransport::Now() const {
    return std::chrono::steady_clock::now() - _start;
}

std::unique_ptr<Link> WebSocketTransport::Connect(const std::string& host, int port) {
    auto socket = std::make_unique<QWebSocket>();
    // Built by parts: the host comes from outside and must stay a host.
    QUrl url(QString::fromStdString("ws://" + _options.resource));
    url.setHost(QString::fromStdString(host), QUrl::StrictMode);
    url.setPort(port);
    if (url.isValid() && !url.host().isEmpty() && port > 0) socket->open(url);
    return std::make_unique<SocketLink>(std::move(socket), _options);
}

std::unique_ptr<Listener> WebSocketTransport::Listen(int port, std::function<void()> step) {
    return std::make_unique<SocketListener>(port, std::move(step), _options);
}

}  // namespace korvel::platform
