#include "net/ping/ping_monitor_settings.h"

#include "platform/url.h"

namespace korvel {

const std::string& PingMonitorSettings::GetPingTarget() const {
    switch (targetMode) {
        case PingTargetMode::ConnectedServerIP:
            return connectedServer;
        case PingTargetMode::TargetDNS:
            return dns;
        default:
            return url;
    }
}

std::string PingMonitorSettings::GetPingURI() const {
    const std::string& target = GetPingTarget();
    if (platform::IsWebUrl(target)) return target;
    const std::string address = "https://" + target;
    return platform::NormalizeWebUrl(address).value_or(address);
}

}  // namespace korvel
