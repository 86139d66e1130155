// The real transport: one WebSocket message for each frame, on real time. It needs Qt's event loop to run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/transport.h"

namespace korvel::platform {

class WebSocketTransport final : public Transport {
public:
    struct Options {
        // Text frames carry a protocol of text; a message of the other kind is dropped, logged.
        bool isText = false;
        // The path and query that a connection asks for.
        std::string resource = "/";
        // A longer message is not read at all: the WebSocket closes with code 1009. Keep it above the protocol's own
        // limit, so that a frame somewhat too long is refused by the protocol, which says why.
        std::size_t maxMessageBytes = std::size_t{4} << 20;
        // What crosses the network carries the player's secret, so a server that is not on this machine is reached over
        // wss://, its certificate checked against the system's authorities and `trustedCertificates` by Qt's TLS. Plain
        // ws:// goes to this machine only, unless `plainToRemoteHosts` says that a server elsewhere has no TLS.
        struct Tls {
            std::string trustedCertificates;  // PEM, besides the system's authorities
            bool onLoopback = false;          // wss:// to this machine too
            bool plainToRemoteHosts = false;
            // A listener given both (PEM) speaks wss:// only.
            std::string certificate, privateKey;
        } tls;
        // The web pages ("http://127.0.0.1:9961") that may open a listener's port from a browser; a handshake that
        // names no origin comes from no browser, and is taken. Whatever the origin, a listener takes only a Host of
        // this machine's loopback: another name is one that some other site may have pointed here.
        std::vector<std::string> origins;
    };

    WebSocketTransport() = default;
    explicit WebSocketTransport(Options options) : _options(std::move(options)) {}

    void AllowPlainToRemoteHosts(bool allow) { _options.tls.plainToRemoteHosts = allow; }
    // Whether Connect speaks wss:// to this host.
    static bool IsSecureFor(const std::string& host, const Options::Tls& tls);

    Seconds Now() const override;
    std::unique_ptr<Link> Connect(const std::string& host, int port) override;
    std::unique_ptr<Listener> Listen(int port, std::function<void()> step) override;

private:
    Options _options;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace korvel::platform
