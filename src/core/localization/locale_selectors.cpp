/*
 * Selects a locale at startup and lets the player's region replace it once. A stored code wins if
 * it is one of the two supported ones, and otherwise the platform decides. Each change is stored
 * for the next start, and a saved flag stops later runs from listening for the region.
 */
#include "core/localization/locale_selectors.h"

#include "core/data/player_profile_manager.h"
#include "core/localization/formatters.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "platform/log.h"

namespace korvel {
namespace {

constexpr auto kRegionSwitchMade = "default_local_selected";

// Handed over as a function and not called at startup. It dereferences the profile, so one must
// exist by the time it is called.
LiveValues ReadLiveValues() {
    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    return {.playerNameLength = Statics->playerNameLength,
            .maxFriends = Statics->MaxNumberPlayerInFriendList,
            .minPeopleToStartFriendGame = Statics->MinNumberPeopleToStartFriendGame,
            .playerId = profile.playerId,
            .isVip = profile.CheckPlayerIsVip(),
            .market = platform::EnumName(SettingsBag::WhichMarket)};
}

}  // namespace

std::string_view StartupLocalSelector::GetStartupLocale() {
    const auto stored = Prefs().GetString(playerPreferenceKey);
    // Returning the constant and not `stored` keeps the view independent of a local. An unknown
    // code falls through to the platform's choice.
    for (const auto code : {kPersian, kEnglish}) {
        if (stored == code) return code;
    }
    return Platform().device.platform == platform::Os::IOS ? kEnglish : kPersian;
}

void StartupLocalSelector::Awake() {
    // Registered before the first Select, so that texts formatted on that change can already use
    // them.
    AddCustomFormatters(Strings().Formatter(), ReadLiveValues);
    Strings().Select(GetStartupLocale());
    // Called directly because the subscription follows the first Select. Without it the startup
    // choice would not be stored.
    PostInitialization();
    Strings().Changed.Add(*this, &StartupLocalSelector::PostInitialization);
}

void StartupLocalSelector::PostInitialization() {
    Prefs().SetString(playerPreferenceKey, Strings().Locale());
}

std::string_view LocalSelectorByRegion::SelectLocalByRegion(Region userRegion) {
    switch (userRegion) {
        case Region::Native:
            return kPersian;
        case Region::NonNative:
            return kEnglish;
    }
    throw std::invalid_argument(fmt::format("No locale is chosen for region {}", static_cast<int>(userRegion)));
}

void LocalSelectorByRegion::Awake() {
    if (Prefs().GetInt(kRegionSwitchMade) != 0) return;
    Statics->RegionChanged.Add(*this, &LocalSelectorByRegion::OnRegionChanged);
}

void LocalSelectorByRegion::OnRegionChanged(Region userRegion) {
    Log::Info("OnRegionChanged - Selected Region: {}", userRegion == Region::Native ? "Native" : "NonNative");
    // Unsubscribed before anything else happens, so a second report in the same run cannot
    // override a choice the player has made since.
    Statics->RegionChanged.Remove(*this);
    Strings().Select(SelectLocalByRegion(userRegion));
    // Set only after the selection: if an unexpected region throws above, the next start listens
    // again.
    Prefs().SetInt(kRegionSwitchMade, 1);
    (*StartLanguageChosen)();
}

}  // namespace korvel
