// The free-coin and special-gameplay videos: a tap shows one, a watched one asks the server for its reward, and the
// reward shows. Free-coin videos are limited to a number per period on this device.
#pragma once

#include "core/ads/video_ads.h"
#include "engine/component.h"

namespace korvel {

// A fixed window that opens at the first check and counts rewarded free-coin videos.
class VideoAdRepository {
public:
    VideoAdRepository(int maxVideoViewCount, int durationToCheckVideoSeenInHours)
        : _maxVideoViewCount(maxVideoViewCount), _durationToCheckVideoSeenInHours(durationToCheckVideoSeenInHours) {}

    bool CanWatch();
    void Increase();
    void Reset();

    static constexpr auto CurrentVideoCountKey = "CurrentVideoCount", LastCheckVideoTimeKey = "LastCheckVideoTime";

private:
    int _maxVideoViewCount;
    int _durationToCheckVideoSeenInHours;
};

class AdVideoHandler final : public Controller<AdVideoHandler> {
public:
    static constexpr auto CmdAdReward = "giveAdReward";
    // Written at each free-coin reward; nothing reads them.
    static constexpr auto VideoSeenCountKey = "VideoSeenCount", LastSeenRewardVideoTimeKey = "LastSeenRewardVideoTime";

    void ShowVideoFreeCoinAd();
    void ShowVideoSpecialGamePlayAd();

private:
    void Start() override;
    void OnDestroy() override;
    void OnReward(VideoAdPlatform platform, AdUnitType placement);
    void OnRewardReply(const std::string& json);
    void OnFailedToLoad(const AdErrorEventArgs& args);
    void EndWithout(AdUnitType placement);
    void RecordView();

    IVideoAdSystem* _videoAdSystem = nullptr;
    std::optional<VideoAdRepository> _videoAdRepository;
    std::string _lastShownVideoServiceProvider;
};

}  // namespace korvel
