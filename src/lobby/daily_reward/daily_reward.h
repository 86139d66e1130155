// The main menu's daily gift: it shows whether today's coins can be taken or how long until the next, opens the claim
// dialog (plain, or doubled by a video), and plays the coin burst when the server grants the coins.
#pragma once

#include "core/ads/video_ads.h"
#include "engine/task.h"
#include "engine/widgets.h"

namespace korvel {

class NetworkManager;

class DailyReward final : public Controller<DailyReward> {
public:
    // The medallion stays hidden until it knows what to show.
    DailyReward(Ref<Node> medallion, Ref<Node> claimDialog)
        : _medallion(std::move(medallion)), _claimDialog(std::move(claimDialog)) {}

    // The medallion's tap.
    void SetActiveDialog();
    // The claim dialog's plain button; its video button belongs to the video handler.
    void WatchDoubleCoinVideo(bool isDoubleButton);
    void PopUpDailyRewardTimer();
    // The video handler's two ways out of the claim dialog.
    void CloseAdDailyVideoPanel();
    void ShowAdDailyVideo();

    bool IsCounting() const { return _getReward; }

    float popUpDelayTime = 0.5f;

private:
    void Start() override;
    void ResponseToServerDailyReward(bool isAdWatched, int coin);
    void DailyAprearing();
    void DailyTimeAprearing();
    void DailyTimeEnded();
    Task<> CountDown();

    Ref<Node> _medallion;
    Ref<Node> _claimDialog;
    Text dailyText = Text(_medallion);
    bool _getReward = false;
    TaskHandle _countdown;
};

// The daily video: it closes the claim dialog, shows the video and claims the doubled coins when it was watched.
class AdDailyVideoHandler final : public Controller<AdDailyVideoHandler> {
public:
    static constexpr auto CmdDailyAdReward = "giveDailyReward", CmdUpdateDailyReward = "UpdateDailyReward";

    // The video's button is the claim dialog's "double".
    AdDailyVideoHandler(Ref<DailyReward> dailyReward, Ref<Node> claimDialog)
        : _dailyReward(std::move(dailyReward)), _claimDialog(std::move(claimDialog)) {}

    void ShowVideoDailyAd();
    // The plain claim, when the video is not watched.
    void CloseAdDailyVideo();

private:
    void Start() override;
    void OnDestroy() override;
    void OnReply(const std::string& json);

    Ref<DailyReward> _dailyReward;
    Ref<Node> _claimDialog;
    IVideoAdSystem* _videoAdSystem = nullptr;
    bool _rewardedThisShow = false;
};

}  // namespace korvel
