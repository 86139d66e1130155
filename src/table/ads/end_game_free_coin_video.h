// The end-of-match video for extra coins on the live table: the league's settings say after which outcome the end
// dialog offers it, with which title and for how many coins; the server grants the coins.
#pragma once

#include "core/ads/video_ads.h"
#include "core/match/league_config.h"
#include "engine/widgets.h"

namespace korvel {

class AdEndGameFreeCoinVideoHandler final : public Controller<AdEndGameFreeCoinVideoHandler> {
public:
    static constexpr auto CmdEndGameFreeCoinAdReward = "giveEndGameFreeCoinReward",
                          CmdReceiveEndGameFreeCoinReward = "receiveEndGameFreeCoinReward";

    bool AdIsReady() const;
    void ShowVideoAd(int rewardCoin);

private:
    void Start() override;
    void OnDestroy() override;
    void OnReply(const std::string& json);

    IVideoAdSystem* _videoAdSystem = nullptr;
    int selectedRewardCoin = 0;
};

// The end dialog's video button.
class GamePlayFreeCoinAdDataController final : public Component {
public:
    void InitilalizeButton(bool playerIsWinner);

private:
    void OnClick(WinnerState outcome);

    Button showAdButton = Button(&node());
};

}  // namespace korvel
