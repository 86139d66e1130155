#include "app/desktop.h"

#include <random>

#include "app/stand_in_share_sheet.h"
#include "app/stand_in_sign_in.h"
#include "app/test_store_sheet.h"
#include "net/connection/settings.h"

namespace korvel {

EngineSetup DesktopEngine(const std::string& dataFolder, Display display) {
    auto services = platform::DesktopServices(dataFolder, [] { return *notificationPermission; });
    services.socialSignIn = std::make_unique<StandInSignIn>();
    services.shareSheet = std::make_unique<StandInShareSheet>();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::uint32_t seed = std::random_device()();
    // Billing gets the same seed as the engine, and takes the folder from the services, so it must
    // come before they are moved below.
    services.billing = DesktopBilling(services.device.dataFolder, seed);
    return {.services = std::move(services),
            .display = std::move(display),
            .seed = seed,
            .unixTime = std::chrono::floor<std::chrono::milliseconds>(now)};
}

}  // namespace korvel
