/*
 * Plays rewarded videos and turns a watched one into a reward granted by the server. OnReward
 * raises the waiting panel and sends the placement's number; OnRewardReply lowers the panel, finds
 * the placement again by that number and hands out coins or the special game. Videos that fail or
 * close go through EndWithout instead. The free-coin limit is checked before a video starts and
 * counted when it is rewarded, with its state kept in preferences.
 */
#include "lobby/ads/ad_video_handler.h"

#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/time.h"
#include "lobby/league_scene/league_manager.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/record.h"

namespace korvel {
namespace {

struct GetVideoRewardResponse {
    int adRewardType = -1;
    int playerCoin = 0;
    int addedCoin = 0;
    bool databaseError = false;
    bool genericError = false;
    KORVEL_FIELDS(adRewardType, playerCoin, addedCoin, databaseError, genericError)
};

// The viewing window is measured by the device's clock, while RecordView takes its time from
// Statics, so the two stored times should not be compared with each other.
std::int64_t DeviceUnixSeconds() {
    return Time::Unix().count() / 1000;
}

}  // namespace

// More than a query: the first check stores the start of the window, and a check after its end
// resets the count. With a 24-hour window that starts at second 1,000,000, the first check at
// 1,086,400 or later resets it.
bool VideoAdRepository::CanWatch() {
    const std::int64_t now = DeviceUnixSeconds();
    const std::string stored = Prefs().GetString(LastCheckVideoTimeKey);
    std::int64_t start = now;
    if (stored.empty()) {
        Prefs().SetString(LastCheckVideoTimeKey, std::to_string(now));
    } else {
        // Text that is not a number reads as 0, which makes the window look long past, so it is
        // reset.
        start = std::strtoll(stored.c_str(), nullptr, 10);
    }
    // Widened before multiplying, so that a large number of hours cannot overflow an int.
    if (now >= start + std::int64_t{_durationToCheckVideoSeenInHours} * 3600) Reset();
    return Prefs().GetInt(CurrentVideoCountKey) < _maxVideoViewCount;
}

void VideoAdRepository::Increase() {
    Prefs().SetInt(CurrentVideoCountKey, Prefs().GetInt(CurrentVideoCountKey) + 1);
    Prefs().Save();
}

// The new window starts now, not at the moment the old one ended, so windows do not follow a fixed
// timetable.
void VideoAdRepository::Reset() {
    Prefs().SetInt(CurrentVideoCountKey, 0);
    Prefs().SetString(LastCheckVideoTimeKey, std::to_string(DeviceUnixSeconds()));
    Prefs().Save();
}

void AdVideoHandler::Start() {
    // Created before the early return below, because ShowVideoFreeCoinAd uses it even when there
    // is no ad system.
    _videoAdRepository.emplace(Statics->MaxAllowedVideoSeen, Statics->TimeHourRangeToCheckVideoSeen);
    _videoAdSystem = IVideoAdSystem::Instance();
    if (!_videoAdSystem) return;
    _videoAdSystem->PlayerEarnedReward.Add(*this, &AdVideoHandler::OnReward);
    _videoAdSystem->FailedToLoad.Add(*this, &AdVideoHandler::OnFailedToLoad);
    _videoAdSystem->FailedToShow.Add(
        *this, [this](VideoAdPlatform, const AdErrorEventArgs& args) { EndWithout(args.AdUnitType); });
    // A close that arrives here means that no reward was earned, so it ends like a failure to
    // show.
    _videoAdSystem->Closed.Add(*this, [this](VideoAdPlatform, AdUnitType placement) { EndWithout(placement); });
    if (const auto network = NetworkManager::Instance()) {
        network->AddListener(CmdAdReward, *this, [this](const ResponseData& reply) { OnRewardReply(reply.JsonData); });
    }
}

void AdVideoHandler::OnDestroy() {
    if (const auto network = NetworkManager::Instance()) network->RemoveListener(CmdAdReward, *this);
}

void AdVideoHandler::ShowVideoFreeCoinAd() {
    // The limit comes before readiness, so a player who has used up the views hears of the limit
    // and not of a video in preparation.
    if (!_videoAdRepository->CanWatch()) {
        return ToastHelper::ShowLocalizedToast("toast_video_view_limit_reached_in_x_hours_string_value", false,
                                               {Statics->TimeHourRangeToCheckVideoSeen});
    }
    if (_videoAdSystem && _videoAdSystem->IsReadyToShow(AdUnitType::FreeCoin)) {
        return _videoAdSystem->Show(AdUnitType::FreeCoin);
    }
    ToastHelper::ShowLocalizedToast("toast_video_preparation_in_progress_string_value", true);
}

void AdVideoHandler::ShowVideoSpecialGamePlayAd() {
    if (_videoAdSystem && _videoAdSystem->IsReadyToShow(AdUnitType::SpecialGameplay)) {
        return _videoAdSystem->Show(AdUnitType::SpecialGameplay);
    }
    // No video starts, so no ad event will follow to end the league's watch; it has to be
    // cancelled here.
    if (const auto league = LeagueManager::Instance()) league->CancelVideoWatch();
    ToastHelper::ShowLocalizedToast("toast_video_preparation_in_progress_string_value", true);
}

// The daily video has a handler of its own.
void AdVideoHandler::OnReward(VideoAdPlatform platform, AdUnitType placement) {
    if (placement == AdUnitType::DailyReward) return;
    WaitingPanel::DisplayWaitingDialog(true);
    if (const auto network = NetworkManager::Instance()) {
        network->SendWalletRequest(CmdAdReward,
                                   {{"adRewardType", placement.Value}, {"adProviderName", platform.ToString()}});
    }
    // The reply names only the placement, so the provider is remembered for the analytics sent
    // when the reward arrives.
    _lastShownVideoServiceProvider = platform.ToString();
    Platform().analytics->SendAd(
        {platform::AdAction::Show, platform::AdType::RewardedVideo, platform.ToString(), placement.ToString()});
    // The view counts once it is watched, whatever the server then answers.
    if (placement == AdUnitType::FreeCoin) _videoAdRepository->Increase();
}

void AdVideoHandler::OnRewardReply(const std::string& json) {
    const auto reply = platform::TryFromJson<GetVideoRewardResponse>(json);
    // Lowered before the reply is examined, so that one that cannot be read or names an unknown
    // placement does not leave the panel up.
    WaitingPanel::DisplayWaitingDialog(false);
    if (!reply) return;
    const auto placements = AdUnitType::GetAll();
    const auto placement = std::ranges::find(placements, reply->adRewardType, &AdUnitType::Value);
    if (placement == placements.end()) return;
    // A refusal buys nothing, so the league is free again; no network tells of a close after a reward.
    if (reply->databaseError || reply->genericError) {
        Log::Info("{}", reply->databaseError ? "dbError" : "genericError");
        if (*placement == AdUnitType::SpecialGameplay) {
            if (const auto league = LeagueManager::Instance()) league->CancelVideoWatch();
        }
        return;
    }
    Log::Info("++VideoAdManager-DataRecieved:{}", placement->Name);
    if (*placement == AdUnitType::FreeCoin) {
        // The two amounts have different uses: playerCoin goes to the wallet, while addedCoin
        // appears only in the toast and the analytics.
        PlayerProfileManager::playerProfile->UpdatePlayerWallet({{"coin", reply->playerCoin}});
        ToastHelper::ShowLocalizedToast("toast_video_ad_reward_received_string_value", true, {reply->addedCoin});
        BaseSoundManager::PlayGetCoinSound();
        Platform().analytics->SendResource(
            {platform::ResourceFlow::Source, "coin", reply->addedCoin, "reward", "videoAd"});
        Platform().analytics->SendAd({platform::AdAction::RewardReceived, platform::AdType::RewardedVideo,
                                      _lastShownVideoServiceProvider, placement->ToString()});
        RecordView();
    } else if (*placement == AdUnitType::SpecialGameplay) {
        ToastHelper::ShowLocalizedToast("toast_special_features_activated_for_game_string_value", true);
        Platform().analytics->SendAd({platform::AdAction::RewardReceived, platform::AdType::Video,
                                      _lastShownVideoServiceProvider, placement->ToString()});
        if (const auto league = LeagueManager::Instance()) league->RecievedSpecialGameplay();
    }
}

void AdVideoHandler::OnFailedToLoad(const AdErrorEventArgs& args) {
    ToastHelper::ShowLocalizedToast("toast_no_video_available_now_string_value", true);
    EndWithout(args.AdUnitType);
}

void AdVideoHandler::EndWithout(AdUnitType placement) {
    const auto league = LeagueManager::Instance();
    // With a league present, the end of a special-gameplay video is left entirely to it; in the
    // other cases the panel is lowered here.
    if (placement == AdUnitType::SpecialGameplay && league) return league->CancelVideoWatch();
    WaitingPanel::DisplayWaitingDialog(false);
}

void AdVideoHandler::RecordView() {
    Prefs().SetString(LastSeenRewardVideoTimeKey, std::to_string(Statics->CountdownUnixTimeMilliSeconds() / 1000));
    Prefs().SetInt(VideoSeenCountKey, Prefs().GetInt(VideoSeenCountKey) + 1);
}

}  // namespace korvel
