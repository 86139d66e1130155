/*
 * Sends the code the player enters to the server and acts on the answer, which arrives through one
 * of two network manager events. Sending raises the waiting panel and either answer takes it down:
 * a refusal then only shows a toast, while a grant plays the coin burst, stores a new VIP period
 * if there is one and closes the dialog.
 */
#include "lobby/gift_code/gift_code.h"

#include "core/purchase/shop_tab.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "lobby/main_menu/menu_common.h"
#include "lobby/top_bar/coin_particle.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"

namespace korvel {

void GiftCode::Start() {
    networkManager = NetworkManager::Instance();
    menu::OnSubmit(InputField, Find("send"), *this, [this] { OnClickGiftCodeValidate(); });
    networkManager->giftCodeHasBeenActived.Add(*this,
                                               [this](int coin, int start, int end) { Apply(coin, start, end); });
    networkManager->giftCodeWarning.Add(*this, [this] { ShowWarning(); });
}

void GiftCode::Open() {
    InputField.SetText("");
    CustomSceneManager::OpenDialog(&node());
}

void GiftCode::OnClickGiftCodeValidate() {
    const std::string code = InputField.GetText();
    // Checked before the waiting panel goes up, because nothing is sent here and so no answer
    // would come to take it down.
    if (code.empty()) return ToastHelper::ShowLocalizedToast("toast_enter_gift_code_string_value");
    WaitingPanel::DisplayWaitingDialog(true);
    networkManager->SendGiftCode(
        {{"level", menu::Profile().level}, {"APKVersion", ServerConfig::ClientVersion()}, {"giftCode", code}});
    InputField.SetText("");
}

void GiftCode::ShowWarning() {
    WaitingPanel::DisplayWaitingDialog(false);
    ToastHelper::ShowLocalizedToast("toast_entered_gift_code_invalid_string_value");
}

// A VIP period counts only when it ends after the server's time at the login, and is not the one already held.
void GiftCode::Apply(int coin, int startOfSubscription, int endOfSubscription) {
    WaitingPanel::DisplayWaitingDialog(false);
    PlayerProfile& profile = menu::Profile();
    const auto amount =
        coin >= minAmountCoinBecomingMedium ? CoinParticle::ParticleAmount::Medium : CoinParticle::ParticleAmount::Low;
    // The burst gets the new total, not the gift: 500 coins on top of 1200 pass 1700, with the
    // Medium burst, which 499 would miss.
    CoinParticle::Instance()->CoinParticleManager(node().WorldPosition(), amount, AddSat(coin, profile.coin));

    // The server's time is in milliseconds and the period's end in seconds, hence the division: at
    // 1700000000000 an end of 1700000001 counts, 1700000000 does not.
    const bool vip =
        Statics->ServerTimeMilliSec / 1000 < endOfSubscription && endOfSubscription != profile.endOfSubscription;
    if (vip) {
        // The profile is updated before VipChanged is raised, so that its listeners run after the
        // new period was handed over.
        profile.UpdatePlayerWallet(
            {{"startOfSubscription", startOfSubscription}, {"endOfSubscription", endOfSubscription}, {"isVip", true}});
        (*VipChanged)();
    }
    ToastHelper::ShowLocalizedToast("toast_entered_gift_code_reward_string_value", true, {coin, vip});
    // Through the shell, or the dialog would stay on its stack hidden and swallow the next Back.
    CustomSceneManager::CloseDialog(&node());
}

void NetworkManager::SendGiftCode(DataObject param) {
    SendWalletRequest("giftCode", std::move(param));
}

}  // namespace korvel
