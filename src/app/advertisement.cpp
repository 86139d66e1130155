#include "app/advertisement.h"

#include <memory>

#include "core/ads/ad_adapters.h"
#include "engine/per_run.h"
#include "shop/ads/ad_initializer_behaviour.h"

namespace korvel {
namespace {

// AdMob shows its test ads on these devices.
const std::vector<std::string> kAdmobTestDeviceIds = {
    "33BE2250B43518CCDA7DE426D04EE231", "2077EF9A63D2B398840261C8221A0C9B", "E1B5D4E9E3D84E5B8C9A5F6C1D2E3F40",
    "6F1B2C3D4E5F60718293A4B5C6D7E8F9", "A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6", "0F1E2D3C4B5A69788796A5B4C3D2E1F0",
    "9E8D7C6B5A4938271605F4E3D2C1B0A9",
};

struct Advertisement {
    explicit Advertisement(platform::TestAdNetworks& networks)
        : sdks{&networks.Admob(), &networks.Adivery(), &networks.Deema(), kAdmobTestDeviceIds},
          initializerFactory(sdks),
          initializationSystem(initializerFactory),
          adFactory(sdks),
          videoAdSystem(adFactory, loadingStrategy) {
        IVideoAdSystem::SetInstance(&videoAdSystem);
    }
    ~Advertisement() { IVideoAdSystem::SetInstance(nullptr); }

    AdNetworkSdks sdks;
    AdInitializerFactory initializerFactory;
    AdInitializationSystem initializationSystem;
    AndroidVideoAdFactory adFactory;
    VideoAdRetryLoadingStrategy loadingStrategy;
    PreLoadBasedVideoAdSystem videoAdSystem;
};

PerRun<std::unique_ptr<Advertisement>> advertisement;

}  // namespace

void InstallAdvertisement(Node& services, platform::TestAdNetworks& networks) {
    *advertisement = std::make_unique<Advertisement>(networks);
    const auto behaviour = services.Attach<AdInitializerBehaviour>();
    behaviour->Init((*advertisement)->videoAdSystem, (*advertisement)->initializationSystem);
}

}  // namespace korvel
