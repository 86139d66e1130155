// The loading scene: follows the connection and the login, answers the version status, and opens the main menu.
#pragma once

#include "engine/component.h"

namespace korvel {

// It listens to the events of the scene's NetworkManager, which need not call it.
class LoadingManager final : public Controller<LoadingManager> {
public:
    // Once the zone-join push has been stored.
    void DownloadRemoteAssets();
};

}  // namespace korvel
