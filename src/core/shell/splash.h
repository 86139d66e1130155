// The first scene: shows the logo and moves on.
#pragma once

#include "engine/scenes.h"

namespace korvel {

class Splash final : public Component {
    void Start() override { Run(LoadNextScene()); }

    Task<> LoadNextScene() {
        co_await NextFixedStep();
        Scenes().LoadAsync(Scenes().NextInBuildOrder());
    }
};

}  // namespace korvel
