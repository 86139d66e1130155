/*
 * Spawns the connection's status dialogs under a scene's root and gives the NetworkManager
 * attached to that root to the shared NetManager.
 */
#include "net/scene_networking.h"

#include "net/net_manager.h"
#include "net/status/game_status_manager.h"

namespace korvel {

void AttachNetworking(Node& sceneRoot) {
    constexpr float kAboveAllElse = -10'000;
    const auto dialogs = sceneRoot.Spawn("net/status/StatusDialogs.qml");
    dialogs->SetDepth(kAboveAllElse);
    dialogs->Attach<GameStatusManager>();
    NetManager::instance->Initialize(*sceneRoot.Attach<NetworkManager>());
}

}  // namespace korvel
