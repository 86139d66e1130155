// The round-trip time in a corner of the live table. It lives on a kept node of PingMonitor.qml.
#pragma once

#include <optional>
#include <string_view>

#include "engine/task.h"
#include "engine/widgets.h"
#include "net/ping/ping_monitor_settings.h"
#include "platform/pinger.h"

namespace korvel {

class PingMonitor : public Persistent<PingMonitor> {
public:
    // Only the first call of a run counts.
    static void SetActiveMonitoring(std::string_view json);
    // Ends the running ping as failed, because the connection's state has changed.
    static void ForceUpdate();

private:
    using Answer = std::function<void(platform::RoundTrip)>;

    void Awake() override;

    bool IsAllowToShow() const;
    Task<> PingRepeatedly();
    Task<> PingToServer();
    platform::Pending PingWithICMP(Answer done);
    platform::Pending PingWithWebRequest(Answer done) const;
    void Show(platform::RoundTrip time);
    const std::string& PingTimeToHexColor(std::chrono::milliseconds time) const;

    const std::string greenHexCode = node().Get<std::string>("green");
    const std::string yellowHexCode = node().Get<std::string>("yellow");
    const std::string redHexCode = node().Get<std::string>("red");
    Text pingStatusText = Find("pingTime");
    std::optional<PingMonitorSettings> pingConfig;
    TaskHandle _ping;
    bool forcePingIsDone = false;
};

}  // namespace korvel
