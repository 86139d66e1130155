#include "app/client.h"

#include "app/scenes.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/locale_selectors.h"
#include "core/sound/base_sound_manager.h"
#include "shop/analytics/analytics_manager.h"

namespace korvel {

Client::Client(ClientSetup setup) : _engine(std::move(setup.engine)) {
    // PENDING(ServerConfig): read the settings, hand setup.transport to the connection, join the reply routes

    const auto services = Scenes().SpawnKept();
    services->Attach<StartupLocalSelector>();
    services->Attach<LocalSelectorByRegion>();
    services->Attach<BaseSoundManager>();
    services->Attach<PlayerProfileManager>();
    services->Attach<AnalyticsManager>();

    Scenes().Define(GameScenes());
    Scenes().Load(Scenes().Definitions().front().name);
}

}  // namespace korvel
