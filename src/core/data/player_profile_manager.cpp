/*
 * Both hooks name the same file, so what OnDestroy saves is what the next Awake loads into
 * playerProfile.
 */
#include "core/data/player_profile_manager.h"

#include "core/data/player_data_manager.h"

namespace korvel {

void PlayerProfileManager::Awake() {
    *playerProfile = PlayerDataManager::LoadFromBinaryFile<PlayerProfile>(PlayerDataFileName::Profile);
}

void PlayerProfileManager::OnDestroy() {
    PlayerDataManager::SaveAsBinaryFormat(*playerProfile, PlayerDataFileName::Profile);
}

}  // namespace korvel
