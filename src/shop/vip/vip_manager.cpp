/*
 * Shows the VIP dialog with its packs, its benefits and a countdown of the running period, and
 * sells subscriptions from it. The dialog's node outlives its openings: Awake joins the lasting
 * events, while the store's events are held from Subscribe until Release. A click notes the VIP
 * state, the purchase's success asks for the wallet, and the answer is compared with that note to
 * decide whether to report a sale. UpdateUI redraws everything from the profile and restarts the
 * countdown, so it can be called at any change.
 */
#include "shop/vip/vip_manager.h"

#include <chrono>

#include "core/data/player_profile_manager.h"
#include "core/data/static_data_manager.h"
#include "core/feature_configs.h"
#include "core/localization/localize.h"
#include "core/purchase/shop_tab.h"
#include "core/region.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "net/network_manager.h"
#include "platform/analytics.h"
#include "shop/screen/shop_list_manager.h"
#include "shop/screen/shop_rules.h"
#include "shop/screen/xp_list.h"

namespace korvel {
namespace {

PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

constexpr std::array kSlots{"vipDialog/sub0", "vipDialog/sub1", "vipDialog/sub2"};

}  // namespace

void VipManager::Awake() {
    Button(root->Find("close")).OnClick(*this, [this] { HideVipDialog(); });
    (*VipDialogRequested).Add(*this, [this] { ShowVipDialog(); });
    (*VipChanged).Add(*this, [this] { UpdateUI(); });
    // Changes that answer no request are passed over, as a purchase made here is confirmed by the
    // wallet request that follows it.
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange& change) {
        if (change.Asked()) SetVipDataAfterPurchase(change);
    });
    Scenes().SceneLoaded.Add(*this, &VipManager::OnSceneLoaded);
}

// The network manager is the scene's, so the retry dialog of each scene is heard anew.
void VipManager::OnSceneLoaded(const std::string& scene) {
    if (scene == SceneNames::Loading) return;
    if (const auto network = NetworkManager::Instance()) {
        network->GameStatusChanged.Add(*this, [this](NetworkManager::GameStatus status) {
            // The dialog gives way when the connection is being retried; HideVipDialog does
            // nothing if it is already closed.
            if (status == NetworkManager::GameStatus::Retrying) HideVipDialog();
        });
    }
    UpdateUI();
}

bool VipManager::IsOpen() const {
    return root->IsActive();
}

void VipManager::Update() {
    // The dialog can be closed without HideVipDialog, for instance by going back, so its state is
    // watched here and the store's events are let go by the next update.
    if (_iapSystem && !IsOpen()) Release();
}

void VipManager::ShowVipDialog() {
    UpdateUI();
    CustomSceneManager::OpenDialog(root);
    if (subscriptionShopData.empty()) {
        // Loaded at the first opening and kept; an empty result is tried again at the next one.
        subscriptionShopData =
            StaticDataManager::LoadOrEmpty<SubscriptionShopData>(StaticDataFileName::SubscriptionShopItem)
                .subscriptionShopItems;
    }
    Subscribe();
    if (_iapSystem) _iapSystem->Initialize();
    SetSubscriptionPackageData();
    // The call before the opening fills the texts while the dialog is still hidden. This one finds
    // it open, which UpdateUI needs to start the countdown.
    UpdateUI();
}

// Subscribed once while open; the shop's coin tab starts the store there, so the dialog leaves that to it.
void VipManager::Subscribe() {
    // The reference doubles as the mark of being subscribed: set here, cleared in Release. Without
    // this test a second request while open would add the handlers again.
    if (_iapSystem) return;
    _iapSystem = IInAppPurchaseSystem::Instance();
    if (!_iapSystem) return;
    _ownsInitialization = !ShopListManager::Instance();
    if (_ownsInitialization) {
        const auto rebuild = [this] {
            WaitingPanel::DisplayWaitingDialog(false);
            SetSubscriptionPackageData();
            UpdateUI();
        };
        _iapSystem->Initialized.Add(*this, rebuild);
        _iapSystem->InitializeFailed.Add(*this, [rebuild](const InitializeFailedEventArgs&) { rebuild(); });
    }
    _iapSystem->PurchaseFailed.Add(*this, [this](const PurchaseFailedEventArgs& args) {
        // A failure can arrive after a close but before Update has noticed it; then the events are
        // released and no toast is shown.
        if (!IsOpen()) return Release();
        if (args.ProductId.empty()) return;  // A leftover's, which the dialog did not sell.
        WaitingPanel::DisplayWaitingDialog(false);
        ToastHelper::ShowToast(
            GetLocalizedString("toast_payment_process_error_string_value", LocalizeTableName::toast_message), false);
    });
    _iapSystem->PurchaseSucceeded.Add(*this, [](const PurchaseSucceededEventArgs& args) {
        // Heard also after a close in this frame: the VIP time is the player's all the same.
        if (ShopUtility::TryGetPurchaseType(args.ProductId) != PurchaseType::Subscription) return;
        if (const auto network = NetworkManager::Instance()) network->SendRequest(CmdGetPlayerCoin);
    });
}

void VipManager::Release() {
    StopCountdown();
    if (!_iapSystem) return;
    Unfollow(*_iapSystem, *this);
    // Clearing the reference lets the next opening subscribe afresh and makes a repeated Release
    // stop at the test above.
    _iapSystem = {};
}

void VipManager::HideVipDialog() {
    if (!IsOpen()) return;
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::CloseDialog(root);
    Release();
}

void VipManager::SetSubscriptionPackageData() {
    // All slots start hidden, so one that was filled earlier does not stay when fewer rows are
    // visible now.
    for (const char* slot : kSlots) Find(slot)->SetActive(false);
    const auto iap = IInAppPurchaseSystem::Instance();
    // The walk goes as far as there are slots, so a hidden row uses one up.
    std::size_t slot = 0;
    // With four rows of which the second is hidden, the first goes to sub0 and the third to sub1;
    // the fourth is not reached and sub2 stays hidden.
    for (std::size_t row = 0; row < std::min(subscriptionShopData.size(), kSlots.size()); ++row) {
        const SubscriptionShopItem& pack = subscriptionShopData[row];
        if (!pack.isVisible) continue;
        const Button button = Find(kSlots[slot++]);
        button.SetText("");
        Text(button->Find("title")).SetLocalized(LocalizeTableName::shop, "vip_days", {WholeDays(pack.time)});
        Text(button->Find("cost")).SetText(UnitPrice(iap ? &*iap : nullptr, Statics->UserRegion(), pack).PriceString);
        button.OnClick(*this, [this, id = std::string(pack.shopItem), cost = pack.cost] { ClickedOnItem(id, cost); });
        button->SetActive(true);
    }
}

void VipManager::ClickedOnItem(const std::string& shopItem, int cost) {
    BaseSoundManager::PlaySimpleClickSound();
    _selectedShopItem = shopItem;
    selectedShopCost = cost;
    // The state must be noted before the purchase starts, since the wallet's answer overwrites
    // these profile fields.
    _wasVip = Profile().CheckPlayerIsVip();
    _notedEnd = Profile().endOfSubscription;
    if (_iapSystem) _iapSystem->Purchase({shopItem, static_cast<int>(PurchaseType::Subscription)});
    Prefs().SetString("lastShopItemSelected", shopItem);
}

// The wallet has taken the subscription's fields; a period that the click did not note is judged from them as they
// are now, so that only a purchase made here is reported.
void VipManager::SetVipDataAfterPurchase(const WalletChange& change) {
    const PlayerProfile& now = change.after;
    // Without a note both values are today's, so neither test below can pass and nothing is
    // reported. After a click with the end at 1000, an answer with 2000 counts as a sale, also for
    // a player who was VIP already.
    const bool wasVip = _wasVip.value_or(now.CheckPlayerIsVip());
    const int notedEnd = _wasVip ? _notedEnd : now.endOfSubscription;
    const bool isVip = now.CheckPlayerIsVip();
    if ((now.endOfSubscription > notedEnd || (isVip && !wasVip)) && selectedShopCost != 0) {
        Platform().analytics->SendBusiness({"IRR", selectedShopCost, "Vip Pack", _selectedShopItem, "Vip"});
        Platform().analytics->SendPurchase(selectedShopCost, _selectedShopItem);
    }
    if (IsOpen()) UpdateUI();
    // The note moves on to the new state, so a second answer with the same end is not reported
    // again.
    _wasVip = isVip;
    _notedEnd = now.endOfSubscription;
}

void VipManager::StopCountdown() {
    timer.Stop();
    imgFillProgress->KillTweens();
}

void VipManager::UpdateUI() {
    const bool vip = Profile().CheckPlayerIsVip();
    // The old countdown ends before a new one may start; otherwise two would write the same text
    // and bar.
    StopCountdown();
    if (vip) {
        // Both are the server's, so the difference may not fit an int.
        _totalSecs = static_cast<double>(Profile().endOfSubscription) - Profile().startOfSubscription;
        // A closed dialog gets no countdown; ShowVipDialog calls again once it is open.
        if (IsOpen()) timer = Run(SetRemainingTime());
    } else {
        Profile().isVip = false;
        txtRemainingTime.SetText("");
    }
    imgFillProgress->SetActive(vip);
    txtRemainingTime->SetActive(vip);
    txtStatus.SetLocalized(LocalizeTableName::vip, "status", {vip});
    txtRemainingTimeTitle->SetActive(true);
    txtRemainingTimeTitle.SetLocalized(LocalizeTableName::vip, "remaining_title", {vip});
    txtGameReward.SetLocalized(LocalizeTableName::vip, "game_reward", {VipRewardData->GameReward});
    // A reward of 0 hides the whole row, not just its text.
    txtGameReward->Parent()->SetActive(VipRewardData->GameReward > 0);
    txtShopItemReward.SetLocalized(LocalizeTableName::vip, "shop_reward", {VipRewardData->ShopItemReward});
    txtShopItemReward->Parent()->SetActive(VipRewardData->ShopItemReward > 0);
    friendGameVipFeatureRow->SetActive(Statics->FriendGameIsActivate);
    // Before the login the configuration is empty, and reads as off.
    jokerFeatureRow->SetActive(FriendsGameConfig::CONFIG->IsGameModeActive);
}

Task<> VipManager::SetRemainingTime() {
    // The clock is read once here; after that the loop counts down by one for each second waited.
    std::int64_t remaining = Profile().endOfSubscription - Statics->CurrentUnixTimeSeconds();
    const auto fill = [&] {
        // The bar shows the share that is left: 648000 of 2592000 seconds give 0.25. The clamp
        // covers a remainder longer than the period, and a period of zero or less gives an empty
        // bar instead of a division by it.
        imgFillProgress->Set("fill",
                             static_cast<float>(_totalSecs > 0 ? std::clamp(remaining / _totalSecs, 0.0, 1.0) : 0.0));
    };
    while (remaining > 0) {
        fill();
        txtRemainingTime.SetLocalized(LocalizeTableName::vip, "remaining", {Seconds(remaining)});
        co_await WaitRealTime(1s);
        --remaining;
    }
    Profile().UpdatePlayerWallet({{"isVip", false}, {"startOfSubscription", 0}, {"endOfSubscription", 0}});
    // The handle is dropped before the event, because VipChanged leads to UpdateUI and
    // StopCountdown, which would otherwise stop this very task while it is running.
    timer = {};
    // The dialog hears it too, and shows the period over.
    (*VipChanged)();
}

}  // namespace korvel
