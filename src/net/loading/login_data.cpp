// The keys of the login's "data" object that are the connection's: the server's clock and the ping monitor.
#include "core/data/login_keys.h"
#include "engine/application.h"
#include "net/network_manager.h"
#include "net/ping/ping_monitor.h"

namespace korvel {

LoginKeys NetworkManager::OwnLoginKeys() {
    return {
        .settings = {{"serverTimeMilSec", &SettingsBag::ServerTimeMilliSec}},
        .steps = {
            [](const realtime::DataObject&) { Statics->StartTime = Time::Real(); },
            [](const realtime::DataObject& data) {
                PingMonitor::SetActiveMonitoring(data.GetString("pingMonitorSettingsJson"));
            },
        },
    };
}

}  // namespace korvel
