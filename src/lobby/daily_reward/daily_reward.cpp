#include "lobby/daily_reward/daily_reward.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "lobby/top_bar/coin_particle.h"
#include "net/commands.h"
#include "net/network_manager.h"
#include "platform/record.h"

namespace korvel {
namespace {

// The game's clock in whole seconds, kept to plausible years however far the server's time lies.
double ServerNowSeconds() {
    return static_cast<double>(Statics->CountdownUnixTimeMilliSeconds()) / 1000;
}

// Hours of the day, minutes and seconds; whole days are not shown. A whole day still to wait shows as 24:00:00: the
// first second after a claim is just that, and it must not read as a gift due.
std::string FormatRemaining(double remaining) {
    // A time beyond what a number of seconds holds still shows as some hour of the day.
    const double withinDay = std::isfinite(remaining) ? std::fmod(remaining, 86400.0) : 0;
    auto seconds = static_cast<std::int64_t>(withinDay);
    if (seconds == 0 && remaining >= 86400) seconds = 86400;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

struct GetDailyVideoRewardResponse {
    double dailyRewardTime = 0;
    KORVEL_FIELDS(dailyRewardTime)
};

}  // namespace

void DailyReward::Start() {
    const auto network = NetworkManager::Instance();
    network->serverRewardedUserForDailyReward.Add(*this, &DailyReward::ResponseToServerDailyReward);
    network->serverActiveDailyRewardTimer.Add(*this, &DailyReward::PopUpDailyRewardTimer);
    _claimDialog->WhenMade(
        *this, [this] { Button(_claimDialog->Find("claim")).OnClick(*this, [this] { WatchDoubleCoinVideo(false); }); });
    Button(_medallion).OnClick(*this, &DailyReward::SetActiveDialog);
    // Nothing sets the "time over" flag, so a gift due now is claimable.
    if (std::abs(PlayerProfileManager::playerProfile->timeNextDaily) < 0.5) {
        RunAfter(Seconds(popUpDelayTime), [this] { DailyAprearing(); });
    } else {
        DailyAprearing();
        DailyTimeAprearing();
    }
}

void DailyReward::DailyAprearing() {
    _getReward = false;
    _medallion->SetActive(true);
    dailyText.SetLocalized("main_menu", "daily_reward");
}

// One countdown at a time: a new claim starts it afresh.
void DailyReward::DailyTimeAprearing() {
    _getReward = true;
    _medallion->SetActive(true);
    _countdown.Stop();
    _countdown = Run(CountDown());
}

void DailyReward::DailyTimeEnded() {
    _getReward = false;
    dailyText.SetLocalized("main_menu", "daily_reward");
}

Task<> DailyReward::CountDown() {
    double remaining = PlayerProfileManager::playerProfile->timeNextDaily - ServerNowSeconds();
    while (remaining >= 0) {
        dailyText.SetText(FormatRemaining(remaining));
        co_await Wait(1s);
        remaining -= 1;
    }
    DailyTimeEnded();
}

void DailyReward::SetActiveDialog() {
    if (_getReward) return ToastHelper::ShowLocalizedToast("toast_already_received_reward_string_value");
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::OpenDialog(_claimDialog);
}

void DailyReward::WatchDoubleCoinVideo(bool isDoubleButton) {
    CustomSceneManager::CloseDialog(_claimDialog);
    WaitingPanel::DisplayWaitingDialog(true);
    if (isDoubleButton) return BaseSoundManager::PlaySimpleClickSound();
    BaseSoundManager::PlaySimpleBackSound();
    NetworkManager::Instance()->SendDailyReward(false);
}

void DailyReward::PopUpDailyRewardTimer() {
    DailyTimeAprearing();
}

// Only the claim dialog: going back from the menu itself would ask to leave the game.
void DailyReward::CloseAdDailyVideoPanel() {
    if (CustomSceneManager::IsTopDialog(_claimDialog)) BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::CloseDialog(_claimDialog);
}

void DailyReward::ShowAdDailyVideo() {
    if (CustomSceneManager::IsTopDialog(_claimDialog)) BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::CloseDialog(_claimDialog);
}

// `coin` is the new total.
void DailyReward::ResponseToServerDailyReward(bool isAdWatched, int coin) {
    WaitingPanel::DisplayWaitingDialog(false);
    if (const auto burst = CoinParticle::Instance()) {
        burst->CoinParticleManager(
            _medallion->WorldPosition(),
            isAdWatched ? CoinParticle::ParticleAmount::Medium : CoinParticle::ParticleAmount::Low, coin);
    }
    DailyTimeAprearing();
}

void AdDailyVideoHandler::Start() {
    _claimDialog->WhenMade(
        *this, [this] { Button(_claimDialog->Find("double")).OnClick(*this, &AdDailyVideoHandler::ShowVideoDailyAd); });
    _videoAdSystem = IVideoAdSystem::Instance();
    if (_videoAdSystem) {
        _videoAdSystem->PlayerEarnedReward.Add(*this, [this](VideoAdPlatform platform, AdUnitType placement) {
            if (placement != AdUnitType::DailyReward) return;
            _rewardedThisShow = true;
            WaitingPanel::DisplayWaitingDialog(true);
            NetworkManager::Instance()->SendWalletRequest(
                CmdDailyAdReward, {{"isAdWatched", true}, {"adProviderName", platform.ToString()}});
            Platform().analytics->SendAd(
                {platform::AdAction::Show, platform::AdType::RewardedVideo, platform.ToString(), placement.ToString()});
        });
        _videoAdSystem->FailedToLoad.Add(*this, [](const AdErrorEventArgs&) {
            ToastHelper::ShowLocalizedToast("toast_no_video_available_now_string_value", true);
            WaitingPanel::DisplayWaitingDialog(false);
        });
        // Deema tells of a failed show also after a watched video, and other placements' failures are not ours.
        _videoAdSystem->FailedToShow.Add(*this, [this](VideoAdPlatform, const AdErrorEventArgs& args) {
            if (args.AdUnitType == AdUnitType::DailyReward && !_rewardedThisShow) CloseAdDailyVideo();
        });
    }
    // Listeners hear the reply before the dispatcher, whose event plays the burst.
    NetworkManager::Instance()->AddListener(CmdUpdateDailyReward, *this,
                                            [this](const ResponseData& reply) { OnReply(reply.JsonData); });
}

void AdDailyVideoHandler::OnDestroy() {
    if (const auto network = NetworkManager::Instance()) network->RemoveListener(CmdUpdateDailyReward, *this);
}

// With nothing to show, the claim dialog stays, and so the player may still take the plain gift.
void AdDailyVideoHandler::ShowVideoDailyAd() {
    WaitingPanel::DisplayWaitingDialog(false);
    if (!_videoAdSystem || !_videoAdSystem->IsReadyToShow(AdUnitType::DailyReward)) {
        return ToastHelper::ShowLocalizedToast("toast_video_preparation_in_progress_string_value", true);
    }
    _rewardedThisShow = false;
    _dailyReward->ShowAdDailyVideo();
    _videoAdSystem->Show(AdUnitType::DailyReward);
}

void AdDailyVideoHandler::CloseAdDailyVideo() {
    WaitingPanel::DisplayWaitingDialog(false);
    _dailyReward->CloseAdDailyVideoPanel();
    NetworkManager::Instance()->SendDailyReward(false);
}

void AdDailyVideoHandler::OnReply(const std::string& json) {
    WaitingPanel::DisplayWaitingDialog(false);
    const auto reply = platform::TryFromJson<GetDailyVideoRewardResponse>(json);
    if (!reply) {
        PlayerProfileManager::playerProfile->timeNextDaily = 0;
        return;
    }
    PlayerProfileManager::playerProfile->timeNextDaily = reply->dailyRewardTime;
    _dailyReward->PopUpDailyRewardTimer();
}

void NetworkManager::SendDailyReward(bool isAdWatched) {
    SendWalletRequest(AdDailyVideoHandler::CmdDailyAdReward, {{"isAdWatched", isAdWatched}});
}

}  // namespace korvel
