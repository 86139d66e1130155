/*
 * Measures the round trip to the server again and again, and shows it as a tinted figure during
 * play. SetActiveMonitoring takes the settings and starts PingRepeatedly, which runs one
 * PingToServer at a time. That one asks by ICMP or HTTP, waits for an answer, the deadline or
 * ForceUpdate, and gives the outcome to Show, where an empty time means no usable answer.
 */
#include "net/ping/ping_monitor.h"

#include <algorithm>

#include "core/localization/localize.h"
#include "core/match/match_config.h"
#include "core/statics.h"
#include "engine/application.h"
#include "net/active_scene.h"
#include "net/connection/server_config.h"

namespace korvel {
namespace {

using platform::RoundTrip;

constexpr Seconds kShortestInterval = 0.5s;

}  // namespace

void PingMonitor::SetActiveMonitoring(std::string_view json) {
    const auto monitor = Instance();
    // The first settings stay: a later call changes nothing, and one without a monitor is dropped.
    if (!monitor || monitor->pingConfig) return;
    monitor->pingConfig = PingMonitorSettings::Initialize(json, ServerConfig::instance->serverIp);
    monitor->node().SetActive(monitor->IsAllowToShow());
    // Started even while the display is hidden, since each pass asks IsAllowToShow again.
    if (monitor->pingConfig->isActive) monitor->Run(monitor->PingRepeatedly());
}

void PingMonitor::ForceUpdate() {
    // Cuts a running wait short, which then shows as failed if no answer has come. Otherwise it
    // has no effect, as the next PingToServer clears the flag.
    if (const auto monitor = Instance()) monitor->forcePingIsDone = true;
}

void PingMonitor::Awake() {
    Show(std::nullopt);
    Scenes().ActiveSceneChanged.Add(*this, [this] { node().SetActive(IsAllowToShow()); });
}

bool PingMonitor::IsAllowToShow() const {
    if (!pingConfig || !pingConfig->isActive || !IsActiveScene(SceneNames::GamePlay)) return false;
    const auto& match = Statics->LastLoadedMatchConfig;
    return !match || (match->league != LeagueItem::PRACTICAL && match->league != LeagueItem::ONBOARDING);
}

Task<> PingMonitor::PingRepeatedly() {
    while (true) {
        // The interval runs from pass to pass, so a slow ping may still be under way; this pass
        // then starts no second one.
        if (!_ping.IsRunning() && IsAllowToShow()) _ping = Run(PingToServer());
        // An interval of 0.1 s, or of zero, becomes 0.5 s, so the loop cannot spin.
        co_await Wait(std::max(Seconds(pingConfig->repeatInterval), kShortestInterval));
    }
}

Task<> PingMonitor::PingToServer() {
    forcePingIsDone = false;
    const Seconds maxTimeout(pingConfig->maxTimeout);
    const Seconds deadline = Time::Real() + maxTimeout;
    // The outer optional is empty until an answer comes, the inner one when that answer is a
    // failure. A failure thus ends the wait at once.
    std::optional<RoundTrip> answer;
    const auto keep = [&answer](RoundTrip time) { answer = time; };
    const auto call = pingConfig->pingMode == PingMode::ICMP ? PingWithICMP(keep) : PingWithWebRequest(keep);
    co_await WaitUntil([&] { return answer || forcePingIsDone || Time::Real() >= deadline; });

    const RoundTrip time = answer.value_or(std::nullopt);
    Show(time && *time < maxTimeout ? time : std::nullopt);
}

platform::Pending PingMonitor::PingWithICMP(Answer done) {
    // Clears the last figure while waiting; the web request leaves it standing.
    Show(std::nullopt);
    return Platform().pinger->Ping(pingConfig->GetPingTarget(), done);
}

platform::Pending PingMonitor::PingWithWebRequest(Answer done) const {
    return Platform().http->Get({.url = pingConfig->GetPingURI(),
                                 .timeOut = std::chrono::floor<std::chrono::seconds>(Seconds(pingConfig->maxTimeout)),
                                 .headers = {{"Cache-Control", "no-cache"}}},
                                [done, start = Time::Real()](const platform::HttpResponse& response) {
                                    // Rounded to whole milliseconds, but at least 1: a success
                                    // after 0.3 ms counts as 1 ms.
                                    const auto time =
                                        std::chrono::round<std::chrono::milliseconds>(Time::Real() - start);
                                    done(response.Ok() ? RoundTrip(std::max(time, 1ms)) : std::nullopt);
                                });
}

void PingMonitor::Show(RoundTrip time) {
    node().Set("tint", time ? PingTimeToHexColor(*time) : redHexCode);
    pingStatusText.SetLocalized(LocalizeTableName::game_status, "ping", {time.has_value(), time.value_or(0ms).count()});
}

const std::string& PingMonitor::PingTimeToHexColor(std::chrono::milliseconds time) const {
    // Both limits are yellow: 299 ms is green, 300 and 600 yellow, 601 red.
    if (time > 600ms) return redHexCode;
    return time < 300ms ? greenHexCode : yellowHexCode;
}

}  // namespace korvel
