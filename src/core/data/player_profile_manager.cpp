#include "core/data/player_profile_manager.h"

#include "core/data/player_data_manager.h"

namespace korvel {

void PlayerProfileManager::Awake() {
    if (_instance) return node().Destroy();
    _instance = this;
    _isLive = true;
    *playerProfile = PlayerDataManager::LoadFromBinaryFile<PlayerProfile>(PlayerDataFileName::Profile);
}

void PlayerProfileManager::OnDestroy() {
    if (_isLive) PlayerDataManager::SaveAsBinaryFormat(*playerProfile, PlayerDataFileName::Profile);
}

}  // namespace korvel
