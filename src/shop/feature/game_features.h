// Makes "Game Features", the kept object that holds the features and the services that they find in the open scene.
#pragma once

namespace korvel {

// Once the loading scene's network manager exists and before the login data comes: the shop feature hears the
// logins on that manager alone. Calling it again does nothing.
void InstallGameFeatures();

}  // namespace korvel
