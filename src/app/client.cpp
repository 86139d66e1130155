#include "app/client.h"

#include "app/scenes.h"
#include "shop/analytics/analytics_manager.h"

namespace korvel {

Client::Client(ClientSetup setup) : _engine(std::move(setup.engine)) {
    // PENDING(ServerConfig): read the settings, hand setup.transport to the connection, join the reply routes

    Scenes().SpawnKept()->Attach<AnalyticsManager>();
    Scenes().Define(GameScenes());
    Scenes().Load(Scenes().Definitions().front().name);
}

}  // namespace korvel
