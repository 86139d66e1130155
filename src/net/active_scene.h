// The rules for a lost connection differ by scene.
#pragma once

#include "core/scene_names.h"
#include "engine/scenes.h"

namespace korvel {

inline bool IsActiveScene(std::string_view name) {
    return Scenes().ActiveName() == name;
}

// Live or watched.
inline bool IsTableSceneActive() {
    return IsActiveScene(SceneNames::GamePlay) || IsActiveScene(SceneNames::SpectatorGamePlay);
}

}  // namespace korvel
