// What the server wants pinged, how, and how often.
#pragma once

#include <string>
#include <string_view>

#include "platform/record.h"

namespace korvel {

KORVEL_NAMED_ENUM(PingMode, WebRequest, ICMP)
KORVEL_NAMED_ENUM(TargetMode, TargetURL, ConnectedServerIP, TargetDNS)

struct PingMonitorSettings {
    bool isActive = false;
    std::string url;
    std::string dns;
    float repeatInterval = 0;  // Seconds, as is the next.
    float maxTimeout = 0;
    PingMode pingMode = PingMode::WebRequest;
    TargetMode targetMode = TargetMode::TargetURL;
    std::string connectedServer;  // Not from the server.

    // A text that is empty or cannot be read gives settings that are switched off.
    static PingMonitorSettings Initialize(std::string_view jsonString, std::string connectedServer);

    const std::string& GetPingTarget() const;
    // A bare host is asked over https.
    std::string GetPingURI() const;

    KORVEL_FIELDS(isActive, url, dns, repeatInterval, maxTimeout, pingMode, targetMode)
};

}  // namespace korvel
