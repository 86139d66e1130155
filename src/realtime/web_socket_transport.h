// The real transport: one binary WebSocket message for each frame, on real time. It needs Qt's event loop to run.
#pragma once

#include "realtime/transport.h"

namespace korvel::realtime {

class WebSocketTransport final : public Transport {
public:
    Seconds Now() const override;
    std::unique_ptr<Link> Connect(const std::string& host, int port) override;
    std::unique_ptr<Listener> Listen(int port, std::function<void()> step) override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace korvel::realtime
