// The adapters and SDK starts of the three ad networks that the client shows, their native banner, and the factories
// that choose them by the server's platform number. Every callback of a network is brought to the main thread through
// the job queue.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ads/native_banners.h"
#include "core/ads/video_ads.h"
#include "platform/ad_networks.h"

namespace korvel {

struct AdNetworkSdks {
    platform::AdmobSdk* admob = nullptr;
    platform::AdiverySdk* adivery = nullptr;
    platform::DeemaSdk* deema = nullptr;
    std::vector<std::string> admobTestDeviceIds;
};

class AdiveryAdvertisement final : public VideoAdvertisement {
public:
    AdiveryAdvertisement(korvel::AdUnitIds adUnitIds, platform::AdiverySdk& sdk);
    ~AdiveryAdvertisement() override;
    std::optional<VideoAdPlatform> Platform() const override { return VideoAdPlatform::Adivery; }
    bool IsLoaded(AdUnitType adUnitType) override;
    void RequestToLoadAd(AdUnitType adUnitType) override;
    void Show(AdUnitType adUnitType) override;

private:
    platform::AdiverySdk& _sdk;
    std::map<int, std::shared_ptr<platform::AdiveryListener>> _listenerDictionary;
    std::optional<AdUnitType> _currentAdUnitJob;
};

class AdmobAdvertisement final : public VideoAdvertisement {
public:
    AdmobAdvertisement(korvel::AdUnitIds adUnitIds, platform::AdmobSdk& sdk);
    std::optional<VideoAdPlatform> Platform() const override { return VideoAdPlatform::Admob; }
    bool IsLoaded(AdUnitType adUnitType) override;
    void RequestToLoadAd(AdUnitType adUnitType) override;
    void Show(AdUnitType adUnitType) override;

private:
    platform::AdmobSdk& _sdk;
    std::map<int, std::shared_ptr<platform::AdmobRewardedAd>> _rewardedAdDictionary;
};

class DeemaAdvertisement final : public VideoAdvertisement {
public:
    DeemaAdvertisement(korvel::AdUnitIds adUnitIds, platform::DeemaSdk& sdk, bool preloadEnabled);
    std::optional<VideoAdPlatform> Platform() const override { return VideoAdPlatform::Deema; }
    bool IsLoaded(AdUnitType adUnitType) override;
    void RequestToLoadAd(AdUnitType adUnitType) override;
    void Show(AdUnitType adUnitType) override;

    static constexpr auto kLeaveTitle = "انصراف",
                          kLeaveDescription = "از دیدن تبلیغ انصراف می‌دهید؟";

private:
    platform::DeemaSdk& _sdk;
    std::map<int, std::shared_ptr<platform::DeemaVideo>> _rewardedAdDictionary;
    bool _preloadEnabled;
};

// A network's native ad of one unit, as a banner. Each request loads a new ad.
class NetworkNativeBanner final : public NativeBanner {
public:
    NetworkNativeBanner(std::string unitId, platform::NativeAdSdk& sdk) : _unitId(std::move(unitId)), _sdk(sdk) {}
    void Request(const NativeBannerElement& element) override;
    void Show() override;

private:
    std::string _unitId;
    platform::NativeAdSdk& _sdk;
    std::shared_ptr<platform::NativeAd> _ad;
    int _request = 0;  // a load that an earlier request started is no longer wanted
};

class AdInitializerFactory final : public IAdInitializerFactory {
public:
    explicit AdInitializerFactory(AdNetworkSdks sdks) : _sdks(std::move(sdks)) {}
    std::shared_ptr<AdInitializer> Create(int platformType) override;

private:
    AdNetworkSdks _sdks;
};

class AndroidVideoAdFactory final : public IVideoAdFactory {
public:
    explicit AndroidVideoAdFactory(AdNetworkSdks sdks) : _sdks(std::move(sdks)) {}
    std::unique_ptr<VideoAdvertisement> Create(const VideoAdUnitData& units) override;

private:
    AdNetworkSdks _sdks;
};

}  // namespace korvel
