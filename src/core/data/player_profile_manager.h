// Holds the one live profile: loads it when it wakes, and saves it when it is destroyed.
#pragma once

#include "core/data/player_profile.h"
#include "engine/component.h"
#include "engine/per_run.h"

namespace korvel {

// A second copy is destroyed before it wakes, and so touches nothing.
class PlayerProfileManager : public Persistent<PlayerProfileManager> {
public:
    // `PlayerProfileManager::playerProfile->coin`
    static inline PerRun<PlayerProfile> playerProfile;

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace korvel
