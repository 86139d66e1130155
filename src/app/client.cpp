#include "app/client.h"

#include "app/scenes.h"

namespace korvel {

Client::Client(ClientSetup setup) : _engine(std::move(setup.engine)) {
    // PENDING(ServerConfig): read the settings, hand setup.transport to the connection, join the reply routes

    Scenes().Define(GameScenes());
    Scenes().Load(Scenes().Definitions().front().name);
}

}  // namespace korvel
