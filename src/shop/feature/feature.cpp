/*
 * Looks up the open scene's network manager and purchase system after each scene load, and the
 * manager alone on demand when the last one found is gone.
 */
#include "shop/feature/feature.h"

#include "engine/scenes.h"

namespace korvel {

void FeatureExternalServices::Awake() {
    Scenes().SceneLoaded.Add(*this, [this](const std::string&) { ReloadServices(); });
}

Ref<NetworkManager> FeatureExternalServices::GetNetworkManager() {
    if (_networkManager) return _networkManager;
    _networkManager = NetworkManager::Instance();
    // Listeners may get null here, when the scene has no manager.
    NetworkManagerReloaded(_networkManager);
    return _networkManager;
}

void FeatureExternalServices::ReloadServices() {
    _networkManager = NetworkManager::Instance();
    NetworkManagerReloaded(_networkManager);
    _iapSystem = IInAppPurchaseSystem::Instance();
}

}  // namespace korvel
