// Starts the ad networks that the server names at each zone join, until they have started once, and then the native
// banners and the video ads with the server's units and the videos' loading policy.
#pragma once

#include <string>
#include <vector>

#include "core/ads/native_banners.h"
#include "core/ads/video_ads.h"
#include "engine/component.h"
#include "platform/record.h"

namespace korvel {

struct AdvertisementUnitRecord {
    int Type = 0;
    std::string UnitId;
    KORVEL_FIELDS(Type, UnitId)
};

struct AdPlatformRecord {
    std::string Name;
    int Type = 0;
    std::string AppId;
    std::vector<AdvertisementUnitRecord> AdvertisementUnits, BannerUnits;
    KORVEL_FIELDS(Name, Type, AppId, AdvertisementUnits, BannerUnits)
};

struct AdPlatformListResponse {
    std::vector<AdPlatformRecord> Platforms;
    std::vector<int> VideoAvailabilityCheckIntervals;
    int VideoAvailabilityCheckDelay = 0;
    bool IsEndlessVideoAvailabilityCheck = false;
    platform::NullableText AdLoadingType;
    KORVEL_FIELDS(Platforms, VideoAvailabilityCheckIntervals, VideoAvailabilityCheckDelay,
                  IsEndlessVideoAvailabilityCheck, AdLoadingType)
};

class AdInitializerBehaviour final : public Persistent<AdInitializerBehaviour> {
public:
    static constexpr auto kCmdGetAdPlatforms = "getAdPlatforms";

    // The systems outlive this component.
    void Init(IVideoAdSystem& videoAdSystem, INativeBannerSystem& bannerSystem,
              AdInitializationSystem& adInitializationSystem);

    // The policy of a reply: only "eager", so spelt, preloads on every network at once.
    static AdPlatformInitializationType LoadingTypeOf(const AdPlatformListResponse& reply);

    // The networks and units of the last list, empty until it came.
    const AdPlatformListResponse& ListedPlatforms() const { return _adPlatforms; }

private:
    void Awake() override;
    void OnJoiningZone();
    void OnReply(const std::string& json);
    void OnInitialized();

    IVideoAdSystem* _videoAdSystem = nullptr;
    INativeBannerSystem* _bannerSystem = nullptr;
    AdInitializationSystem* _adInitializationSystem = nullptr;
    AdPlatformListResponse _adPlatforms;
    int _waiting = 0;  // zone joins that wait for the list
};

}  // namespace korvel
