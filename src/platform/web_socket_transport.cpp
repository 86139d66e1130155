#include "platform/web_socket_transport.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>
#include <algorithm>
#include <deque>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/url.h"

namespace korvel::platform {
namespace {

using namespace std::chrono_literals;

using Options = WebSocketTransport::Options;

// Until the handshake is done the peer may be anything that listens on the port, and Qt keeps each line of its answer.
// Our server's answer is a few hundred bytes in one or two reads, so a line that fills the buffer, or more reads than
// these, cut the link.
constexpr qint64 kHandshakeReadBytes = 4 << 10;
constexpr int kHandshakeReads = 16;
// Qt reads a frame only once all of it is in the socket's buffer, which must hold the longest we take and its header.
// Unbounded, it would take in all that a flooding peer can send before a turn of the game delivers the first message.
constexpr qint64 kFrameHeaderBytes = 14;

class SocketLink final : public Link {
public:
    SocketLink(std::unique_ptr<QWebSocket> socket, const Options& options)
        : _socket(std::move(socket)),
          _isText(options.isText),
          _readBufferBytes(static_cast<qint64>(options.maxMessageBytes) + kFrameHeaderBytes),
          _maxInboxBytes(2 * options.maxMessageBytes),
          _maxBacklogBytes(static_cast<qint64>(4 * options.maxMessageBytes)) {
        _socket->setMaxAllowedIncomingFrameSize(options.maxMessageBytes);
        _socket->setMaxAllowedIncomingMessageSize(options.maxMessageBytes);
        QObject::connect(_socket.get(), &QWebSocket::binaryMessageReceived, &_receiver,
                         [this](const QByteArray& bytes) { TakeBinary(bytes); });
        QObject::connect(_socket.get(), &QWebSocket::textMessageReceived, &_receiver,
                         [this](const QString& text) { TakeText(text); });
        _socket->state() == QAbstractSocket::ConnectedState ? LimitFrames() : LimitHandshake();
    }

    ~SocketLink() override {
        if (IsOpen()) _socket->close();
    }

    Refusal RefusedBy() const override { return _refusal; }

    State GetState() const override {
        if (_isCut) return State::Closed;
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
        // What the system would not take waits here. A peer that reads nothing is cut rather than buffered for.
        if (_socket->bytesToWrite() > _maxBacklogBytes) {
            Log::Warning("[WebSocket] cut a peer that left {} bytes unread", _socket->bytesToWrite());
            Cut();
        }
    }

    std::optional<std::string> Receive() override {
        if (_inbox.empty()) return std::nullopt;
        std::string frame = std::move(_inbox.front());
        _inbox.pop_front();
        _inboxBytes -= frame.size();
        return frame;
    }

private:
    bool IsOpen() const { return !_isCut && _socket->state() == QAbstractSocket::ConnectedState; }

    // Qt reads the answer to the handshake from a socket of its own, which it makes the child of the web socket.
    void LimitHandshake() {
        _socket->setReadBufferSize(kHandshakeReadBytes);
        QObject::connect(_socket.get(), &QWebSocket::connected, &_receiver, [this] { LimitFrames(); });
        HearRefusals();
        auto* tcp = _socket->findChild<QAbstractSocket*>();
        if (!tcp) return;
        QObject::connect(tcp, &QAbstractSocket::connected, &_receiver, [this] { _isReached = true; });
        QObject::connect(tcp, &QAbstractSocket::readyRead, &_receiver, [this, tcp, reads = 0]() mutable {
            if (_isCut || _socket->state() == QAbstractSocket::ConnectedState) return;
            if (++reads > kHandshakeReads || tcp->bytesAvailable() >= kHandshakeReadBytes) Cut();
        });
    }

    void LimitFrames() { _socket->setReadBufferSize(_readBufferBytes); }

    // Qt names a refused certificate by its errors, which end the link, and an answer to the handshake other than its
    // acceptance as a refused connection, which a closed port is too: only a port that took the connection answered.
    void HearRefusals() {
        QObject::connect(_socket.get(), &QWebSocket::sslErrors, &_receiver,
                         [this](const QList<QSslError>&) { _refusal = Refusal::Certificate; });
        QObject::connect(
            _socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &_receiver,
            [this](QAbstractSocket::SocketError error) {
                if (_refusal == Refusal::None && _isReached && error == QAbstractSocket::ConnectionRefusedError) {
                    _refusal = Refusal::Handshake;
                }
            });
    }

    void TakeBinary(const QByteArray& bytes) {
        if (!_isText) return Deliver(bytes.toStdString());
        Log::Warning("[WebSocket] dropped a binary message of {} bytes on a text link", bytes.size());
    }

    // A binary link reads no text: an empty frame is refused as malformed.
    void TakeText(const QString& text) { Deliver(_isText ? text.toStdString() : std::string()); }

    // Far more than a server of ours sends between two turns of the game: a peer that floods is cut, not buffered.
    void Deliver(std::string frame) {
        if (_isCut) return;
        _inboxBytes += frame.size();
        _inbox.push_back(std::move(frame));
        if (_inboxBytes > _maxInboxBytes) Cut();
    }

    // From the event loop, because it is called inside the socket's own signals.
    void Cut() {
        _isCut = true;
        _inbox.clear();
        _inboxBytes = 0;
        QMetaObject::invokeMethod(_socket.get(), &QWebSocket::abort, Qt::QueuedConnection);
    }

    std::unique_ptr<QWebSocket> _socket;
    bool _isText;
    qint64 _readBufferBytes;
    std::size_t _maxInboxBytes;
    qint64 _maxBacklogBytes;
    std::deque<std::string> _inbox;
    std::size_t _inboxBytes = 0;
    bool _isCut = false;
    bool _isReached = false;  // the server's port took the connection
    Refusal _refusal = Refusal::None;
    // Destroyed first, so that the dying socket signals nobody.
    QObject _receiver;
};

QSslConfiguration ClientTls(const Options::Tls& tls) {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    if (!tls.trustedCertificates.empty()) {
        config.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(tls.trustedCertificates)));
    }
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return config;
}

QSslConfiguration ServerTls(const Options::Tls& tls) {
    const QByteArray pem = QByteArray::fromStdString(tls.privateKey);
    QSslKey key(pem, QSsl::Ec);
    if (key.isNull()) key = QSslKey(pem, QSsl::Rsa);
    const QList<QSslCertificate> chain = QSslCertificate::fromData(QByteArray::fromStdString(tls.certificate));
    if (key.isNull() || chain.isEmpty()) throw std::runtime_error("the TLS certificate or its key cannot be read");
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificateChain(chain);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}

class SocketListener final : public Listener {
public:
    SocketListener(int port, std::function<void()> step, const Options& options)
        : _options(options),
          _server("Korvel",
                  options.tls.certificate.empty() ? QWebSocketServer::NonSecureMode : QWebSocketServer::SecureMode) {
        if (!options.tls.certificate.empty()) _server.setSslConfiguration(ServerTls(options.tls));
        if (!_server.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
            throw std::runtime_error(
                fmt::format("cannot listen on port {}: {}", port, _server.errorString().toStdString()));
        }
        QObject::connect(&_server, &QWebSocketServer::newConnection, [this] { Adopt(); });
        // Any page in the player's browser could otherwise talk to the game's ports.
        QObject::connect(&_server, &QWebSocketServer::originAuthenticationRequired,
                         [this](QWebSocketCorsAuthenticator* origin) {
                             const std::string named = origin->origin().toStdString();
                             origin->setAllowed(named.empty() || std::ranges::count(_options.origins, named) > 0);
                             if (!origin->allowed()) Log::Warning("[WebSocket] refused a page of {}", named);
                         });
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
            if (!IsLoopbackHost(socket->request().url().host().toStdString())) {
                Log::Warning("[WebSocket] refused a handshake for the host {}",
                             socket->request().rawHeader("Host").left(64).toStdString());
                socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
                socket->deleteLater();
                continue;
            }
            _backlog.push_back(std::make_unique<SocketLink>(std::unique_ptr<QWebSocket>(socket), _options));
        }
    }

    Options _options;
    QWebSocketServer _server;
    std::deque<std::unique_ptr<Link>> _backlog;
    QTimer _timer;
};

}  // namespace

Seconds WebSocketTransport::Now() const {
    return std::chrono::steady_clock::now() - _start;
}

bool WebSocketTransport::IsSecureFor(const std::string& host, const Options::Tls& tls) {
    return IsLoopbackHost(host) ? tls.onLoopback : !tls.plainToRemoteHosts;
}

std::unique_ptr<Link> WebSocketTransport::Connect(const std::string& host, int port) {
    auto socket = std::make_unique<QWebSocket>();
    const bool isSecure = IsSecureFor(host, _options.tls);
    if (isSecure) {
        socket->setSslConfiguration(ClientTls(_options.tls));
        QObject::connect(socket.get(), &QWebSocket::sslErrors, socket.get(), [host](const QList<QSslError>& errors) {
            for (const QSslError& error : errors) {
                Log::Warning("[WebSocket] {} is not trusted: {}", host, error.errorString().toStdString());
            }
        });
    }
    // Built by parts: the host comes from outside and must stay a host.
    QUrl url(QString::fromStdString((isSecure ? "wss://" : "ws://") + _options.resource));
    url.setHost(QString::fromStdString(host), QUrl::StrictMode);
    url.setPort(port);
    if (url.isValid() && !url.host().isEmpty() && port > 0) socket->open(url);
    return std::make_unique<SocketLink>(std::move(socket), _options);
}

std::unique_ptr<Listener> WebSocketTransport::Listen(int port, std::function<void()> step) {
    return std::make_unique<SocketListener>(port, std::move(step), _options);
}

}  // namespace korvel::platform
