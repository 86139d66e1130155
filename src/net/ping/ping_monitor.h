// The round-trip time in a corner of the live table. It lives on a kept node of PingMonitor.qml.
#pragma once

#include <optional>
#include <string_view>

#include "engine/task.h"
#include "engine/widgets.h"
#include "net/ping/ping_monitor_settings.h"
#include "platform/pinger.h"

namespace korvel {

class PingMonitor : public Controller<PingMonitor> {
public:
    // Only the first call of a run counts. A text that cannot be read leaves the indicator off.
    static void SetActiveMonitoring(std::string_view json);
    // Ends the running ping as failed, because the connection's state has changed.
    static void ForceUpdate();

private:
    void Awake() override;

    bool IsAllowToShow() const;
    Task<> PingRepeatedly();
    Task<> PingToServer();
    platform::Pending StartPing(std::function<void(platform::RoundTrip)> done) const;
    void Show(platform::RoundTrip time);

    Text _pingStatusText = Find("pingTime");
    std::optional<PingMonitorSettings> _pingConfig;
    TaskHandle _ping;
    bool _forcePingIsDone = false;
};

}  // namespace korvel
