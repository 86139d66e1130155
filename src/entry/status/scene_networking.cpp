/*
 * Spawns the status dialogs and the network manager under a scene's root and connects the two.
 */
#include "entry/status/scene_networking.h"

#include "entry/status/game_status_manager.h"
#include "net/net_manager.h"

namespace korvel {

void AttachNetworking(Node& sceneRoot) {
    constexpr float kAboveAllElse = -10'000;
    const auto dialogs = sceneRoot.Spawn("entry/status/StatusDialogs.qml");
    dialogs->SetDepth(kAboveAllElse);
    const auto status = dialogs->Attach<GameStatusManager>();
    const auto network = sceneRoot.Attach<NetworkManager>();
    // Connected before Initialize, so that a status raised from there on reaches the dialogs.
    network->GameStatusChanged.Add(*status, &GameStatusManager::Show);
    NetManager::instance->Initialize(*network);
}

}  // namespace korvel
