// The one line that makes a scene talk to the server.
#pragma once

#include "engine/node.h"

namespace korvel {

// Adds the connection-status dialogs, above all else, and the scene's NetworkManager. Call it last: the manager may
// begin to connect when it wakes, and the components before it can already reach it in their own Awake.
void AttachNetworking(Node& sceneRoot);

}  // namespace korvel
