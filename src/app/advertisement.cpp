#include "app/advertisement.h"

#include <memory>

#include "core/ads/ad_adapters.h"
#include "core/localization/localize.h"
#include "core/shell/toast_helper.h"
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
          videoAdSystem(adFactory, loadingStrategy),
          bannerSystem(bannerFactory) {
        IVideoAdSystem::SetInstance(&videoAdSystem);
        INativeBannerSystem::SetInstance(&bannerSystem);
    }
    ~Advertisement() {
        INativeBannerSystem::SetInstance(nullptr);
        IVideoAdSystem::SetInstance(nullptr);
    }

    AdNetworkSdks sdks;
    AdInitializerFactory initializerFactory;
    AdInitializationSystem initializationSystem;
    AndroidVideoAdFactory adFactory;
    VideoAdRetryLoadingStrategy loadingStrategy;
    PreLoadBasedVideoAdSystem videoAdSystem;
    NativeBannerFactory bannerFactory;
    NativeBannerSystem bannerSystem;
};

// The test network's banner says what it is in the game's language, and a tap says what a phone would do.
void RegisterTestBanners(NativeBannerFactory& factory, platform::TestAdNetworks& networks) {
    networks.SetBannerContent([] {
        const auto text = [](std::string_view key) { return GetLocalizedString(key, LocalizeTableName::global); };
        return platform::NativeAdContent{.title = text("test_banner_title"),
                                         .description = text("test_banner_text"),
                                         .callToAction = text("test_banner_action"),
                                         .icon = "ads/banner-icon",
                                         .landscapePicture = "ads/banner-landscape",
                                         .portraitPicture = "ads/banner-portrait"};
    });
    networks.SetBannerClick([](const std::string&) {
        ToastHelper::ShowToast(GetLocalizedString("test_banner_clicked", LocalizeTableName::global), true);
    });
    factory.Register(VideoAdPlatform::Admob.Value, [&networks](const std::string& unitId) {
        return std::make_unique<NetworkNativeBanner>(unitId, networks.NativeAds());
    });
}

PerRun<std::unique_ptr<Advertisement>> advertisement;

}  // namespace

void InstallAdvertisement(Node& services, platform::TestAdNetworks& networks, bool testBanners) {
    *advertisement = std::make_unique<Advertisement>(networks);
    if (testBanners) RegisterTestBanners((*advertisement)->bannerFactory, networks);
    const auto behaviour = services.Attach<AdInitializerBehaviour>();
    behaviour->Init((*advertisement)->videoAdSystem, (*advertisement)->bannerSystem,
                    (*advertisement)->initializationSystem);
}

}  // namespace korvel
