/*
 * Computes the server's clock, builds the shared store links and turns codes into pictures and
 * letters. The clock keeps no running state: it adds the time passed since StartTime to
 * ServerTimeMilliSec, so the two must be set together.
 */
#include "core/statics.h"

#include <fmt/core.h>

#include "core/util/saturating.h"
#include "engine/application.h"
#include "platform/log.h"

namespace korvel {
namespace {

// The server may name any time, also the last that there is, and the game runs for less than centuries.
std::int64_t Later(std::int64_t time, std::chrono::milliseconds passed) {
    return PlausibleUnixMilliseconds(time) + passed.count();
}

}  // namespace

std::int64_t SettingsBag::CurrentUnixTimeMilliSeconds() const {
    return Later(ServerTimeMilliSec, std::chrono::floor<std::chrono::milliseconds>(Time::Real() - StartTime));
}

std::int64_t SettingsBag::CountdownUnixTimeMilliSeconds() const {
    // The passed time is floored to whole seconds: after 2.7 s this adds 2000 where the finer
    // clock adds 2700.
    return Later(ServerTimeMilliSec, std::chrono::floor<std::chrono::seconds>(Time::Real() - StartTime));
}

void SettingsBag::SetUserRegion(Region region) {
    // Stored first, so that a listener that asks UserRegion() gets the new region.
    _userRegion = region;
    RegionChanged(region);
}

std::string SettingsBag::GetGameSharingMarketURL() const {
    const auto line = [this](Market market) { return "🔗 " + marketLink.GetLink(market); };
    const std::string first = line(Market::Myket);
    if (Platform().device.platform == platform::Os::Android) return first + "\n" + line(Market::AppleStore);
    return _userRegion == Region::Native ? first + "\n" + line(Market::GooglePlay) : first;
}

Sprite SettingsBag::GetAvatar(int avatarCode) {
    return Sprite(fmt::format("avatars/{}", avatarCode >= 0 && avatarCode < kAvatarCount ? avatarCode : 0));
}

std::string SettingsBag::AlphabetPrefix(int invitePrefix) {
    // The difference of the letters is 25, so 0 gives A, 25 gives Z and 26 gives an empty text.
    if (invitePrefix < 0 || invitePrefix > 'Z' - 'A') return {};
    return {static_cast<char>('A' + invitePrefix)};
}

void SettingsBag::PrintParam(const realtime::DataObject& parameters, std::string_view logPrefix) {
    for (const auto& [key, value] : parameters) {
        Log::Info("{} Key: \"{}\" - Value{}", logPrefix, key, value.IsNull() ? " is Null" : ": " + value.ToJson());
    }
}

}  // namespace korvel
