#include "app/scenes.h"

#include "core/scene_names.h"

namespace korvel {

std::vector<SceneDefinition> GameScenes() {
    return {
        // PENDING(LoadingManager): attach Splash to the first scene once "Loading" follows it
        {SceneNames::Splash, "core/shell/Splash.qml", nullptr},
    };
}

}  // namespace korvel
