#include "app/scenes.h"

namespace korvel {

std::vector<SceneDefinition> GameScenes() {
    return {
        {"Splash", "core/shell/Splash.qml", nullptr},
    };
}

}  // namespace korvel
