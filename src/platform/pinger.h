// The ICMP echo.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/pending.h"

namespace korvel::platform {

// At least 1 ms; none when the host is unknown, silent or cannot be pinged from here.
using RoundTrip = std::optional<std::chrono::milliseconds>;

class Pinger {
public:
    virtual ~Pinger() = default;
    // `host` is a name or an IPv4 address.
    virtual Pending Ping(const std::string& host, std::function<void(RoundTrip)> done) = 0;
};

std::unique_ptr<Pinger> DesktopPinger();

}  // namespace korvel::platform
