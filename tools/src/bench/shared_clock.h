// Real sockets on a virtual clock that two processes share, so that a match need not take a quarter of an hour.
#pragma once

#include <QFile>
#include <atomic>

#include "engine/time.h"
#include "platform/web_socket_transport.h"

namespace korvel::bench {

class SharedClockTransport final : public platform::Transport {
public:
    // The clock is a file in `folder`.
    explicit SharedClockTransport(const std::string& folder);

    // For one of the processes only.
    void Advance(Seconds time) { _now->store(Now() + time); }

    Seconds Now() const override { return _now->load(); }
    std::unique_ptr<platform::Link> Connect(const std::string& host, int port) override {
        return _sockets.Connect(host, port);
    }
    std::unique_ptr<platform::Listener> Listen(int port, std::function<void()> step) override {
        return _sockets.Listen(port, std::move(step));
    }

private:
    platform::WebSocketTransport _sockets;
    QFile _file;
    std::atomic<Seconds>* _now = nullptr;
};

}  // namespace korvel::bench
