/*
 * Reads the ping settings from the server's JSON and picks the address to ping, bare or as a web
 * URL.
 */
#include "net/ping/ping_monitor_settings.h"

#include "platform/url.h"

namespace korvel {

PingMonitorSettings PingMonitorSettings::Initialize(std::string_view jsonString, std::string connectedServer) {
    auto settings = platform::TryFromJson<PingMonitorSettings>(jsonString).value_or(PingMonitorSettings{});
    settings.connectedServer = std::move(connectedServer);
    return settings;
}

const std::string& PingMonitorSettings::GetPingTarget() const {
    switch (targetMode) {
        case TargetMode::ConnectedServerIP:
            return connectedServer;
        case TargetMode::TargetDNS:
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
