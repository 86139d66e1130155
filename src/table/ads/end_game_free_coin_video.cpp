/*
 * Offers a rewarded video at the end of a game and collects its coins. The button's controller
 * decides from the league's settings whether to show itself, and a click passes the reward for
 * that outcome to the handler. The handler remembers the amount, shows the video and, once the ad
 * system reports the reward as earned, asks the server for the coins. The wallet changes only when
 * the server's reply arrives in OnReply.
 */
#include "table/ads/end_game_free_coin_video.h"

#include "core/data/player_profile_manager.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/match/match_config.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "net/network_manager.h"
#include "platform/record.h"

namespace korvel {
namespace {

struct GetEndGameFreeCoinVideoRewardResponse {
    int playerCoin = 0;
    int rewardCoin = 0;
    KORVEL_FIELDS(playerCoin, rewardCoin)
};

}  // namespace

void AdEndGameFreeCoinVideoHandler::Start() {
    _videoAdSystem = IVideoAdSystem::Instance();
    if (_videoAdSystem) {
        _videoAdSystem->PlayerEarnedReward.Add(*this, [this](VideoAdPlatform platform, AdUnitType placement) {
            // The event also reports other placements, whose rewards are not claimed here.
            if (placement != AdUnitType::GamePlayFreeCoin) return;
            WaitingPanel::DisplayWaitingDialog(true);
            NetworkManager::Instance()->SendWalletRequest(
                CmdEndGameFreeCoinAdReward,
                {{"gameLogId", GamePlayPlayerDataController::GetInstance().GetTableNumber()},
                 {"rewardCoin", selectedRewardCoin}});
            // Cleared once it is in the request, so a repeated event would ask for 0 coins and not
            // for the same reward again.
            selectedRewardCoin = 0;
            Platform().analytics->SendAd(
                {platform::AdAction::Show, platform::AdType::RewardedVideo, platform.ToString(), placement.ToString()});
        });
        _videoAdSystem->FailedToLoad.Add(*this, [](const AdErrorEventArgs&) {
            ToastHelper::ShowLocalizedToast("toast_no_video_available_now_string_value", true);
            WaitingPanel::DisplayWaitingDialog(false);
        });
        _videoAdSystem->FailedToShow.Add(
            *this, [](VideoAdPlatform, const AdErrorEventArgs&) { WaitingPanel::DisplayWaitingDialog(false); });
        _videoAdSystem->Closed.Add(*this,
                                   [](VideoAdPlatform, AdUnitType) { WaitingPanel::DisplayWaitingDialog(false); });
    }
    // Registered even when there is no ad system.
    NetworkManager::Instance()->AddListener(CmdReceiveEndGameFreeCoinReward, *this,
                                            [this](const ResponseData& reply) { OnReply(reply.JsonData); });
}

void AdEndGameFreeCoinVideoHandler::OnDestroy() {
    // The network manager may already be gone when this object is destroyed.
    if (const auto network = NetworkManager::Instance())
        network->RemoveListener(CmdReceiveEndGameFreeCoinReward, *this);
}

bool AdEndGameFreeCoinVideoHandler::AdIsReady() const {
    // False without an ad system, so ShowVideoAd may use the pointer once this has returned true.
    return _videoAdSystem && _videoAdSystem->IsReadyToShow(AdUnitType::GamePlayFreeCoin);
}

void AdEndGameFreeCoinVideoHandler::ShowVideoAd(int rewardCoin) {
    if (!AdIsReady()) return ToastHelper::ShowLocalizedToast("toast_video_preparation_in_progress_string_value", true);
    // Kept until the reward event, which does not carry the amount.
    selectedRewardCoin = rewardCoin;
    WaitingPanel::DisplayWaitingDialog(false);
    _videoAdSystem->Show(AdUnitType::GamePlayFreeCoin);
}

void AdEndGameFreeCoinVideoHandler::OnReply(const std::string& json) {
    // Taken down before parsing, so that an unreadable reply does not leave the player behind the
    // waiting dialog.
    WaitingPanel::DisplayWaitingDialog(false);
    const auto reply = platform::TryFromJson<GetEndGameFreeCoinVideoRewardResponse>(json);
    if (!reply) return;
    // The wallet takes playerCoin as the server gives it; rewardCoin is only shown in the message.
    PlayerProfileManager::playerProfile->UpdatePlayerWallet({{"coin", reply->playerCoin}});
    ToastHelper::ShowLocalizedToast("toast_video_ad_reward_received_string_value", true, {reply->rewardCoin});
    BaseSoundManager::PlayGetCoinSound();
}

// A league without the settings keeps their defaults, which show no button.
void GamePlayFreeCoinAdDataController::InitilalizeButton(bool playerIsWinner) {
    const WinnerState outcome = playerIsWinner ? WinnerState::Win : WinnerState::Loss;
    const auto& match = Statics->LastLoadedMatchConfig;
    // The order matters: the handler, the match and its league are checked before the settings are
    // read through them.
    const bool shown = AdEndGameFreeCoinVideoHandler::Instance() && match && match->league &&
                       match->league->config.EndGameFreeCoinAdSettings.adButtonIsActivateByWinnerState[outcome];
    node().SetActive(shown);
    if (!shown) return;
    const auto& settings = match->league->config.EndGameFreeCoinAdSettings;
    showAdButton.SetText(playerIsWinner ? settings.getWinnerButtonTitle() : settings.getLoserButtonTitle());
    // The outcome is captured by value, so a click pays by the result for which the button was set
    // up.
    showAdButton.OnClick(*this, [this, outcome] { OnClick(outcome); });
}

// If no video is ready, the button stays usable and ShowVideoAd only shows a message, so the
// player can try again.
void GamePlayFreeCoinAdDataController::OnClick(WinnerState outcome) {
    const auto handler = AdEndGameFreeCoinVideoHandler::Instance();
    if (!handler) return;
    // Once started, the video is not offered again in this dialog.
    if (handler->AdIsReady()) {
        WaitingPanel::DisplayWaitingDialog(true);
        node().SetInteractable(false);
        node().Set("spent", true);
    }
    const auto& match = Statics->LastLoadedMatchConfig;
    handler->ShowVideoAd(match->league->config.EndGameFreeCoinAdSettings.getAdRewardCoin(outcome));
    // Counts clicks, including those for which no video was ready.
    Platform().analytics->SendDesign("show_reward_ads_end_btn");
}

}  // namespace korvel
