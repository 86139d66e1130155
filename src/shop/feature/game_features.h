// Makes "Game Features", the kept object that holds the features and the services that they find in the open scene.
#pragma once

namespace korvel {

// No container is needed for the features' few single instances, which this makes in their order.
struct GameFeatureInstaller {
    // Once the loading scene's network manager exists and before the login data comes: the shop feature hears the
    // logins on that manager alone. Calling it again does nothing.
    static void InstallBindings();
};

}  // namespace korvel
