/*
 * Builds the ad framework as one object per run and publishes its video and banner systems as the
 * instances that the rest of the game asks for. InstallAdvertisement makes that object first, then
 * registers what serves the AdMob banner units, and last hands the three systems to an
 * AdInitializerBehaviour on the services node. The factories and systems work on objects they are
 * handed at construction, so the order of the members matters as much as the order of these calls.
 */
#include "app/advertisement.h"

#include <memory>

#include "core/ads/ad_adapters.h"
#include "core/localization/localize.h"
#include "core/shell/toast_helper.h"
#include "engine/per_run.h"
#include "shop/ads/ad_initializer_behaviour.h"

namespace korvel {
namespace {

// Members are constructed in the order of their declaration, so each must stand below the ones its
// constructor is given: sdks, then the factories, then the systems.
struct Advertisement {
    Advertisement(platform::TestAdNetworks& networks, std::vector<std::string> admobTestDeviceIds)
        : sdks{&networks.Admob(), &networks.Adivery(), &networks.Deema(), std::move(admobTestDeviceIds)},
          initializerFactory(sdks),
          initializationSystem(initializerFactory),
          adFactory(sdks),
          videoAdSystem(adFactory, loadingStrategy),
          bannerSystem(bannerFactory) {
        // Published from the constructor's body, when all the members are complete.
        IVideoAdSystem::SetInstance(&videoAdSystem);
        INativeBannerSystem::SetInstance(&bannerSystem);
    }
    // The body runs before any member is destroyed, so both instances are cleared while the
    // systems behind them still exist.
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
    // The texts are looked up when the network calls this, not at registration, so they follow the
    // language of that moment.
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
    // The maker keeps a reference to the networks, which is why they must outlive the run.
    factory.Register(VideoAdPlatform::Admob.Value, [&networks](const std::string& unitId) {
        return std::make_unique<NetworkNativeBanner>(unitId, networks.NativeAds());
    });
}

PerRun<std::unique_ptr<Advertisement>> advertisement;

}  // namespace

void InstallAdvertisement(Node& services, platform::TestAdNetworks& networks, bool testBanners,
                          std::vector<std::string> admobTestDeviceIds) {
    *advertisement = std::make_unique<Advertisement>(networks, std::move(admobTestDeviceIds));
    // The choice comes after construction because the factory lives inside the object. Both
    // branches register under the same AdMob key.
    if (testBanners) {
        RegisterTestBanners((*advertisement)->bannerFactory, networks);
    } else {
        // The network is there and its banners are switched off: the server's units get the empty banner, and the
        // player's terminal hears of nothing gone wrong.
        (*advertisement)->bannerFactory.Register(VideoAdPlatform::Admob.Value, [](const std::string&) {
            return std::make_unique<NullNativeBanner>();
        });
    }
    const auto behaviour = services.Attach<AdInitializerBehaviour>();
    behaviour->Init((*advertisement)->videoAdSystem, (*advertisement)->bannerSystem,
                    (*advertisement)->initializationSystem);
}

}  // namespace korvel
