// The game's scenes, and the components of each in the order in which they wake.
#pragma once

#include <vector>

#include "engine/scenes.h"

namespace korvel {

// In build order: the client starts with the first.
std::vector<SceneDefinition> GameScenes();

}  // namespace korvel
