#include "net/ping/ping_monitor.h"

#include <algorithm>

#include "core/localization/localize.h"
#include "core/statics.h"
#include "engine/application.h"
#include "lobby/leagues/match_config.h"
#include "net/active_scene.h"
#include "net/connection/server_config.h"

namespace korvel {
namespace {

using platform::RoundTrip;

constexpr Seconds kShortestInterval = 0.5s;

// PingMonitor.qml has a colour for each.
std::string GradeOf(RoundTrip time) {
    if (!time || *time > 600ms) return "red";
    return *time < 300ms ? "green" : "yellow";
}

}  // namespace

void PingMonitor::SetActiveMonitoring(std::string_view json) {
    const auto monitor = Instance();
    if (!monitor || monitor->_pingConfig) return;
    monitor->_pingConfig = platform::TryFromJson<PingMonitorSettings>(json).value_or(PingMonitorSettings{});
    monitor->_pingConfig->connectedServer = ServerConfig::instance->serverIp;
    monitor->node().SetActive(monitor->IsAllowToShow());
    if (monitor->_pingConfig->isActive) monitor->Run(monitor->PingRepeatedly());
}

void PingMonitor::ForceUpdate() {
    if (const auto monitor = Instance()) monitor->_forcePingIsDone = true;
}

void PingMonitor::Awake() {
    Show(std::nullopt);
    Scenes().ActiveSceneChanged.Add(*this, [this] { node().SetActive(IsAllowToShow()); });
}

bool PingMonitor::IsAllowToShow() const {
    if (!_pingConfig || !_pingConfig->isActive || !IsActiveScene(SceneNames::GamePlay)) return false;
    const auto& match = Statics->LastLoadedMatchConfig;
    return !match || (match->league != LeagueItem::PRACTICAL && match->league != LeagueItem::ONBOARDING);
}

Task<> PingMonitor::PingRepeatedly() {
    while (true) {
        if (!_ping.IsRunning() && IsAllowToShow()) _ping = Run(PingToServer());
        co_await Wait(std::max(Seconds(_pingConfig->repeatInterval), kShortestInterval));
    }
}

Task<> PingMonitor::PingToServer() {
    _forcePingIsDone = false;
    if (_pingConfig->pingMode == PingMode::ICMP) Show(std::nullopt);

    const Seconds maxTimeout(_pingConfig->maxTimeout);
    const Seconds deadline = Time::Real() + maxTimeout;
    std::optional<RoundTrip> answer;
    const platform::Pending call = StartPing([&answer](RoundTrip time) { answer = time; });
    co_await WaitUntil([&] { return answer || _forcePingIsDone || Time::Real() >= deadline; });

    const RoundTrip time = answer.value_or(std::nullopt);
    Show(time && *time < maxTimeout ? time : std::nullopt);
}

platform::Pending PingMonitor::StartPing(std::function<void(RoundTrip)> done) const {
    if (_pingConfig->pingMode == PingMode::ICMP) return Platform().pinger->Ping(_pingConfig->GetPingTarget(), done);

    return Platform().http->Get({.url = _pingConfig->GetPingURI(),
                                 .timeOut = std::chrono::floor<std::chrono::seconds>(Seconds(_pingConfig->maxTimeout)),
                                 .headers = {{"Cache-Control", "no-cache"}}},
                                [done, start = Time::Real()](const platform::HttpResponse& response) {
                                    const auto time =
                                        std::chrono::round<std::chrono::milliseconds>(Time::Real() - start);
                                    done(response.Ok() ? RoundTrip(std::max(time, 1ms)) : std::nullopt);
                                });
}

void PingMonitor::Show(RoundTrip time) {
    node().Set("grade", GradeOf(time));
    _pingStatusText.SetLocalized(LocalizeTableName::game_status, "ping",
                                 {time.has_value(), time.value_or(0ms).count()});
}

}  // namespace korvel
