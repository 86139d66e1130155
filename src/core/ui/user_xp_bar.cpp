/*
 * Shows the profile's experience as a text and a fill, both measured against GetMaxXp; it is read
 * anew on each call.
 */
#include "core/ui/user_xp_bar.h"

#include <algorithm>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"

namespace korvel {

// An empty bar would not read as a bar.
constexpr float kMinFillValue = 0.06f;

void UserXPBar::UpdateXpBar() {
    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    const int need = GetMaxXp(profile.level);
    // Level 0 needs 0, which must not become a divisor.
    const float progress = need > 0 ? static_cast<float>(profile.xp) / static_cast<float>(need) : 0;

    Text(&node()).SetLocalized(LocalizeTableName::main_menu, "xp_progress", {profile.xp, need});
    // At level 10, 250 of 500 gives 0.53.
    Image(&node()).SetFill(Lerp(kMinFillValue, 1, std::clamp(progress, 0.f, 1.f)));
}

}  // namespace korvel
