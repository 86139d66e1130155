// Holds the one live profile: loads it when it wakes, and saves it when it is destroyed.
#pragma once

#include "core/data/player_profile.h"
#include "engine/component.h"
#include "engine/per_run.h"

namespace korvel {

// Belongs on a node that is kept across scenes. A second copy destroys its node and touches nothing.
class PlayerProfileManager : public Component {
public:
    // `PlayerProfileManager::playerProfile->coin`
    static inline PerRun<PlayerProfile> playerProfile;

    static Ref<PlayerProfileManager> Instance() { return _instance; }

private:
    void Awake() override;
    void OnDestroy() override;

    static inline Ref<PlayerProfileManager> _instance;
    bool _isLive = false;
};

}  // namespace korvel
