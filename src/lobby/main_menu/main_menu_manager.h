// The hub that the player reaches after the login and after every match.
#pragma once

#include <functional>

#include "core/data/player_profile.h"
#include "engine/widgets.h"
#include "lobby/main_menu/announcement.h"
#include "lobby/main_menu/name_dialogs.h"
#include "lobby/main_menu/referral_dialog.h"
#include "realtime/data_object.h"

namespace korvel {

class NativeBannerController;
class IInAppPurchaseSystem;
struct PurchaseSucceededEventArgs;
struct PurchaseFailedEventArgs;
class SettingsDialog;
class TopMenuController;

// The controller of MainMenu.qml. Each of its larger dialogs has a component of its own.
class MainMenuManager final : public Controller<MainMenuManager> {
public:
    MainMenuManager();

    // Presents a gain that the answer to the wallet request shows as a purchase.
    void UpdatePlayerCoin(const WalletChange& change);
    bool IsPaymentSuccessOpen() const { return SuccessPaymentDialog->IsActive(); }

    void OpenInviteFrindDialog();
    void HandleInviteFriendResponse(const realtime::DataObject& data);
    void OpenNotEnoughDialog();

    // The rate-us dialog (lobby/rating/rate_us_panel.cpp).
    void ShowRateUsPanel(int state);
    // "rewardCoin" is the wallet's new total.
    void GetPlayerRateUsReward(int rewardCoin);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void ShowEntries();
    void ShowInviteReward();
    void ShowAnnouncement();
    void FollowPurchases();
    void OnPurchaseSuccess(const PurchaseSucceededEventArgs& args);
    void OnPurchaseFail(const PurchaseFailedEventArgs& args);

    void OnBackKey();
    void OnShowConformExit();
    void OnConformExit();
    void OnCancelExit();
    void OnBtnPlay_Click();
    void OnBtnPlay_OfflineGame_Click();
    void OnBtnTelegram_Click();
    void OnBtnSupport_Click();
    void OnBtnOkInviteReward();
    void OnBtnCloseSuccessDialog();

    void CheckRateUs();
    void OnBtnConfirmOnRateUsPanel_Click();
    void OnBtnCancelOnRateUsPanel_Click();
    void RateUs();

    Button OnlineGameButton = Find("playOnline");
    Button OfflineGameButton = Find("practice");
    Button TelegramGroupChatButton = Find("groupChat");
    // The dialogs but the exit's, which preloads its banner, are made when first opened (engine/quick/deferred.h), and
    // their widgets found then.
    Ref<Node> exitConform = Find("exitDialog");
    Ref<Node> InviteRewardPanel = Find("inviteRewardDialog");
    Ref<Node> SuccessPaymentDialog = Find("purchaseDialog");
    Ref<Node> FailPurchaseDialog = Find("failDialog");

    Ref<Node> PanelRateUs = Find("rateUsDialog");
    int panelRateUsState = 0;
    // Set while a rating is pending: the return from the store claims the reward.
    std::function<void()> GetRateReward;
    bool isInternalReveiwPause = false;

    Ref<TopMenuController> _topMenu;
    Later<FirstNameDialog> GO_DialogInputName;
    Later<ReferralDialog> InviteFriendPanel;
    Ref<SettingsDialog> settingsDialog;  // once the settings are made
    Later<Announcement> _announcement;
    Ref<NativeBannerController> _bannerController;
};

}  // namespace korvel
