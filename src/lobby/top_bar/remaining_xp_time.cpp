#include "lobby/top_bar/remaining_xp_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "core/data/player_profile_manager.h"
#include "core/statics.h"

namespace korvel {
namespace {

// Day, hour, minute and second.
constexpr std::string_view kDay = "روز", kHour = "ساعت", kMinute = "دقیقه", kSecond = "ثانیه";

std::string Two(long long big, std::string_view bigWord, long long small, std::string_view smallWord) {
    return fmt::format("{} {} {} {}", big, bigWord, small, smallWord);
}

}  // namespace

std::optional<std::string> RemainingXpTime::TimeText(double remainingSeconds) {
    if (!(remainingSeconds > 0)) return std::nullopt;
    // From the server, and so of any size; beyond a long long the cast itself would be undefined.
    const auto whole = static_cast<long long>(std::min(remainingSeconds, double(std::numeric_limits<int>::max())));
    const long long days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60, seconds = whole % 60;
    if (days > 0) return Two(days, kDay, hours, kHour);
    if (hours > 0) return Two(hours, kHour, minutes, kMinute);
    if (minutes > 0) return Two(minutes, kMinute, seconds, kSecond);
    if (seconds > 0) return fmt::format("{} {}", seconds, kSecond);
    return std::nullopt;
}

void RemainingXpTime::SetTime(double remainingTime) const {
    if (const auto text = TimeText(remainingTime)) txtXpRemainingTime.SetText(*text);
}

// On the server's clock, as the booster's end is: its time at the login, and the real time since.
double RemainingXpTime::NowSeconds() {
    const double sinceLogin = std::floor((Time::Real() - Statics->StartTime).count());
    return std::floor((static_cast<double>(Statics->ServerTimeMilliSec) + 1000 * sinceLogin) / 1000);
}

void RemainingXpTime::Start() {
    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    if (profile.xpBoosterType == 2) node().Set("icon", std::string("items/xp3"));
    if (profile.xpBoosterType == 1) node().Set("icon", std::string("items/xp2"));
    Run(CountDown());
}

Task<> RemainingXpTime::CountDown() {
    const double end = PlayerProfileManager::playerProfile->xpBoosterTime;
    while (end - NowSeconds() > 0) {
        node().SetActive(true);
        SetTime(end - NowSeconds());
        co_await WaitRealTime(1s);
    }
    node().SetActive(false);
}

}  // namespace korvel
