/*
 * Spawns the kept object once and attaches the services before the shop feature, whose Init asks
 * them for the network manager at once.
 */
#include "shop/feature/game_features.h"

#include "engine/scenes.h"
#include "shop/feature/shop_v2.h"

namespace korvel {

void GameFeatureInstaller::InstallBindings() {
    if (ShopV2Main::Instance()) return;
    const auto features = Scenes().SpawnKept();
    features->SetName("Game Features");
    const auto services = features->Attach<FeatureExternalServices>();
    features->Attach<ShopV2Main>()->Init(*services);
}

}  // namespace korvel
