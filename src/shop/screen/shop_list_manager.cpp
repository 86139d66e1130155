/*
 * Runs the shop's tabs and follows a coin pack from the click on its tile to the success dialog.
 * Start loads the catalogues, sets the purchase system going and shows the default tab, and
 * SetShopItems fills the tiles. After a purchase, OnPurchaseSuccess keeps the pack in
 * lastPurchasedCoinItem and sends a coin request; the wallet change that follows leads to
 * UpdatePlayerCoin, which reports the purchase and opens the dialog. The purchase events are
 * followed from OnEnable to OnDisable.
 */
#include "shop/screen/shop_list_manager.h"

#include <chrono>

#include "core/data/player_profile_manager.h"
#include "core/data/static_data_manager.h"
#include "core/feature_configs.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "engine/application.h"
#include "lobby/top_bar/wallet.h"
#include "net/network_manager.h"
#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/services.h"
#include "shop/screen/shop_rules.h"
#include "shop/vip/vip_manager.h"
#include "social/invite/invite.h"

namespace korvel {
namespace {

PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

// Every purchase with money is told alike, whatever was bought.
void ReportPurchase(const std::string& itemType, const std::string& productId, int cost) {
    Platform().analytics->SendBusiness({"IRR", cost, itemType, productId, "Shop"});
    Platform().analytics->SendPurchase(cost, productId);
}

}  // namespace

void OpenShopDialog(const Ref<Node>& dialog) {
    // Several events may ask for the same dialog, so one that is already open is left as it is.
    if (!dialog->IsActive()) CustomSceneManager::OpenDialog(dialog);
}

void ShopListManager::Awake() {
    _iapSystem = IInAppPurchaseSystem::Instance();
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange& change) {
        // A gain that arrives while another tab is current neither opens the coin dialog nor is
        // reported as a coin pack.
        if (change.Asked() && currentTab == ShopTab::Coin) UpdatePlayerCoin(change);
    });
    Find("shareMenu")->Attach<Invite::ShareMenu>();
    Button(FreeCoinPanel->Find("share")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        CustomSceneManager::OpenDialog(Find("shareMenu"));
    });
    coinTab.OnChange(*this, [this](bool on) {
        // A toggle also tells when it goes off, which needs no work here.
        if (on) OnCoinTab();
    });
    ticketTab.OnChange(*this, [this](bool on) {
        if (on) OnTicketTab();
    });
    cardPackTab.OnChange(*this, [this](bool on) {
        if (on) OnCardPackTab();
    });
    Button(SuccessPaymentDialog->Find("collect")).OnClick(*this, &ShopListManager::OnBtnCloseSuccessDialog);
    const auto closeDialog = [] {
        BaseSoundManager::PlaySimpleBackSound();
        CustomSceneManager::Back();
    };
    // The top bar's back button leaves the shop as the back key does.
    Button(Find("topMenu/back")).OnClick(*this, closeDialog);
    for (const auto& dialog : {FailPurchaseDialog, FreeCoinPanel}) {
        for (const char* name : {"close", "ok"}) {
            // TryFind, because a dialog need not have both buttons.
            if (const auto button = dialog->TryFind(name)) Button(button).OnClick(*this, closeDialog);
        }
    }
    CustomSceneManager::ActiveSceneReopened().Add(*this, [this](const std::string& scene) {
        if (scene == SceneNames::Shop) ShowDefaultShopTab();
    });
}

void ShopListManager::OnEnable() {
    Prefs().SetString("lastShopItemSelected", "");
    if (!_iapSystem) return;
    _iapSystem->Initialized.Add(*this, &ShopListManager::OnInitialized);
    // A failed start takes the same path as a good one, so the waiting dialog goes and the tiles
    // are filled either way.
    _iapSystem->InitializeFailed.Add(*this, [this](const InitializeFailedEventArgs&) { OnInitialized(); });
    _iapSystem->PurchaseFailed.Add(*this, &ShopListManager::OnPurchaseFail);
    _iapSystem->PurchaseSucceeded.Add(*this, &ShopListManager::OnPurchaseSuccess);
    _iapSystem->ReceiptValidating.Add(*this, &ShopListManager::OnReceiptValidating);
}

void ShopListManager::OnDisable() {
    if (_iapSystem) Unfollow(*_iapSystem, *this);
}

void ShopListManager::Start() {
    namespace File = StaticDataFileName;
    // The catalogues are read before the two calls below, since both can lead to SetShopItems,
    // which needs coinShopData.
    coinShopData = StaticDataManager::LoadOrEmpty<CoinShopData>(File::CoinShop);
    ticketPackData = StaticDataManager::LoadOrEmpty<TicketShopData>(File::TicketShop);
    subscriptionPackData =
        StaticDataManager::LoadOrEmpty<SubscriptionShopData>(File::SubscriptionShopItem).subscriptionShopItems;
    if (_iapSystem) _iapSystem->Initialize();
    ShowDefaultShopTab();
    FillFreeCoinPanel();
}

void ShopListManager::FillFreeCoinPanel() {
    const int vipDays = WholeDays(Statics->InvitingFriendVipReward);
    Text(FreeCoinPanel->Find("inviteCoinReward")).SetText(std::to_string(Statics->InvitingFriendCoinReward));
    Text(FreeCoinPanel->Find("inviteVipReward")).SetLocalized(LocalizeTableName::shop, "invite_vip_reward", {vipDays});
    // A prefix that names no letter makes no code, and nothing to share.
    const std::optional<std::string> code = Invite::Invite::OwnCode();
    Text(FreeCoinPanel->Find("inviteCode")).SetText(code.value_or(""));
    FreeCoinPanel->Find("share")->SetActive(code.has_value());
    Text(FreeCoinPanel->Find("inviteDescription"))
        .SetLocalized(LocalizeTableName::shop, "invite_description",
                      {Statics->InvitingFriendCoinReward, vipDays, Statics->InvitedFriendCoinReward});
    const Button video(FreeCoinPanel->Find("video"));
    video->SetActive(true);
    video.SetLocalized(LocalizeTableName::shop, "free_coin_video", {Statics->VideoAdSceneCoinReward});
    video.OnClick(*this, [this] { _adVideoHandler->ShowVideoFreeCoinAd(); });
}

void ShopListManager::ShowDefaultShopTab() {
    const bool tickets = Statics->TicketCurrencyIsActive;
    ticketTab->SetInteractable(tickets);
    // The wanted tab counts for one showing: it is set back to Coin at the end, so the next
    // opening starts there unless another tab is asked for. A wish for tickets while they are
    // switched off falls back to the coin tab.
    switch (*ShopDefaultTab) {
        case ShopTab::Coin:
            coinTab.SetOn(true);
            break;
        case ShopTab::CardPack:
            // Done here as well as in OnCardPackTab, which does not run if the toggle was on
            // already.
            ShowVipNote(false);
            cardPackTab.SetOn(true);
            break;
        case ShopTab::Ticket:
            (tickets ? ticketTab : coinTab).SetOn(true);
            break;
    }
    // A toggle that is on already tells nobody, but its tab is shown all the same.
    if (coinTab.IsOn()) OnCoinTab();
    *ShopDefaultTab = ShopTab::Coin;
}

void ShopListManager::OnCoinTab() {
    currentTab = ShopTab::Coin;
    // This method can run twice in a row, from the toggle and from ShowDefaultShopTab, so the
    // tiles are built only if there are none and no build is pending.
    if (shopItems.empty() && !_build.IsRunning()) _build = RunAfter(0.5s, [this] { SetShopItems(); });
    BaseSoundManager::PlaySimpleClickSound();
    const bool vip = Profile().CheckPlayerIsVip();
    // The player's own figure decides whether the note is shown, though its text gets both. With
    // ShopTipsVip at 20 and ShopTips at 0, a VIP sees the note and others do not.
    const int tip = vip ? VipRewardData->ShopTipsVip : VipRewardData->ShopTips;
    ShowVipNote(tip > 0);
    if (tip > 0) {
        txtVipDescription.SetLocalized(LocalizeTableName::shop, "vip_note",
                                       {"vip", vip, VipRewardData->ShopTipsVip, VipRewardData->ShopTips});
    }
}

void ShopListManager::OnTicketTab() {
    // Leaves before currentTab changes, so the tab shown before still counts as the current one.
    if (!Statics->TicketCurrencyIsActive) return;
    currentTab = ShopTab::Ticket;
    ShowVipNote(false);
}

void ShopListManager::OnCardPackTab() {
    currentTab = ShopTab::CardPack;
    ShowVipNote(false);
}

void ShopListManager::ShowVipNote(bool shown) {
    txtVipDescription->SetActive(shown);
}

void ShopListManager::OnInitialized() {
    WaitingPanel::DisplayWaitingDialog(false);
    Log::Info("{}", _iapSystem && _iapSystem->IsInitialized() ? "OnInitializedSuccess" : "OnInitializedFail");
    // Runs even if the timer in OnCoinTab has filled the tiles already, so that prices are worked
    // out again once the store has answered.
    SetShopItems();
}

void ShopListManager::SetShopItems() {
    const Region region = Statics->UserRegion();
    FillTiles<CoinShopItem>(
        content, shopItems, VisibleRows(coinShopData.coinShopItems),
        [this, region](const Button& tile, const CoinShopItem& pack) {
            // Comes first because the price text below reads it, and the copy of the pack in the
            // click handler takes it along.
            const_cast<CoinShopItem&>(pack).priceData = UnitPrice(&*_iapSystem, region, pack);
            Text(tile->Find("amount")).SetLocalized(LocalizeTableName::main_menu, "amount", {pack.coin});
            // A pack without a cost, such as the free one, shows neither amount nor coin icon.
            tile->Find("amount")->SetActive(pack.cost > 0);
            tile->Find("coinIcon")->SetActive(pack.cost > 0);
            // The label is a bonus in percent: 20 reads "+20 %", and 0 hides the badge.
            tile->Find("bonus")->SetActive(pack.label != 0);
            Text(tile->Find("bonus")).SetText(fmt::format("+{} %", pack.label));
            // A type of -1 marks a pack that brings no VIP time.
            tile->Find("vipPanel")->SetActive(pack.vipPackageType != -1);
            Text(tile->Find("vipPanel"))
                .SetLocalized(LocalizeTableName::shop, "vip_days", {WholeDays(pack.vipPackageTime)});
            Text(tile->Find("name")).SetText(pack.GetLocalizeName());
            Text(tile->Find("price")).SetText(pack.priceData->PriceString);
            // An iconIndex of 3 looks for "shop/coins3"; if there is no such picture, the tile
            // keeps the one it has.
            if (const Sprite icon("shop/coins" + std::to_string(pack.iconIndex)); icon.Exists()) {
                Image(tile->Find("image")).SetSprite(icon);
            }
            // Pack and tile are captured by copy, as the references end with this call while the
            // handler stays.
            tile.OnClick(*this, [this, pack, tile] {
                BaseSoundManager::PlaySimpleClickSound();
                ClickedOnItem(pack, tile);
            });
        });
}

void ShopListManager::ClickedOnItem(const CoinShopItem& pack, const Button& tile) {
    // Kept for OnBtnCloseSuccessDialog, which lets the coins fly from this tile.
    _selectedShopItemVector3 = tile->WorldPosition();
    // Cleared first and set again after Purchase, so both early returns below leave no product
    // noted.
    Prefs().SetString("lastShopItemSelected", "");
    if (pack.shopItem == "free_coin") return OpenShopDialog(FreeCoinPanel);
    if (const auto vip = VipManager::Instance()) vip->SetSelectedShopCost(0);
    if (!_iapSystem) return;
    _iapSystem->Purchase({std::string(pack.shopItem), static_cast<int>(PurchaseType::Normal)});
    Prefs().SetString("lastShopItemSelected", std::string(pack.shopItem));
}

void ShopListManager::OnReceiptValidating(const ReceiptValidatingEventArgs& args) {
    const auto type = ShopUtility::TryGetPurchaseType(args.ProductId);
    // The first test is needed: an empty type also compares unequal to Subscription and would
    // bring up the waiting dialog for an unknown product.
    if (type && type != PurchaseType::Subscription) WaitingPanel::DisplayWaitingDialog(true);
}

// A product that no rule types (an offer's, an old receipt's) is nobody's here.
void ShopListManager::OnPurchaseSuccess(const PurchaseSucceededEventArgs& args) {
    Log::Info("Shop List Manager OnPurchaseSuccess");
    // Forgets the pack of an earlier purchase, or UpdatePlayerCoin could report that one for this
    // gain.
    lastPurchasedCoinItem.reset();
    const auto type = ShopUtility::TryGetPurchaseType(args.ProductId);
    if (!type) return;
    const auto sameId = [&](const ShopRow& row) { return row.shopItem == args.ProductId; };
    switch (*type) {
        case PurchaseType::Normal: {
            const auto pack = std::ranges::find_if(coinShopData.coinShopItems, sameId);
            if (pack != coinShopData.coinShopItems.end()) {
                txtSuccessPayment.SetLocalized(LocalizeTableName::shop, "shop_success_payment_dialog_description",
                                               {pack->coin, WholeDays(pack->vipPackageTime)});
                // A copy for UpdatePlayerCoin, which runs when the wallet changes. If the id is
                // not in the catalogue this stays empty, the coins are asked for all the same, and
                // the pack is then sought by the size of the gain.
                lastPurchasedCoinItem = *pack;
            }
            WaitingPanel::DisplayWaitingDialog(true);
            if (const auto network = NetworkManager::Instance()) network->PlayerCoinRequest();
            break;
        }
        case PurchaseType::Subscription:
            if (const auto pack = std::ranges::find_if(subscriptionPackData, sameId);
                pack != subscriptionPackData.end()) {
                txtSuccessPayment.SetLocalized(LocalizeTableName::shop, "shop_success_payment_dialog_description",
                                               {0, WholeDays(pack->time)});
            }
            break;
        case PurchaseType::Ticket:
            if (const auto pack = std::ranges::find_if(ticketPackData.ticketShopItems, sameId);
                pack != ticketPackData.ticketShopItems.end()) {
                txtSuccessPayment.SetLocalized(LocalizeTableName::shop,
                                               "shop_success_payment_ticket_dialog_description", {pack->ticket});
            }
            WaitingPanel::DisplayWaitingDialog(true);
            break;
        case PurchaseType::Xp:
            WaitingPanel::DisplayWaitingDialog(true);
            break;
        case PurchaseType::LTO:
            break;
    }
}

void ShopListManager::OnPurchaseFail(const PurchaseFailedEventArgs& args) {
    // An id without a type compares unequal to Normal, so its failure opens nothing here.
    if (ShopUtility::TryGetPurchaseType(args.ProductId) == PurchaseType::Normal) OpenShopDialog(FailPurchaseDialog);
}

void ShopListManager::UpdatePlayerCoin(const WalletChange& change) {
    // Comes before the test of the gain, so that an answer without new coins also ends the wait.
    WaitingPanel::DisplayWaitingDialog(false);
    const int gain = change.CoinGain();
    if (gain <= 0) return;

    std::string productId;
    int cost = 0, vipTime = 0;
    // The pack from the store's success event is preferred. Without one it is found by the gain,
    // judged by the VIP state before the change, since the pack itself may have brought VIP time.
    const CoinShopItem* pack = lastPurchasedCoinItem ? &*lastPurchasedCoinItem
                                                     : PackOfGain(coinShopData, gain, change.before.CheckPlayerIsVip());
    // With no pack found, the gain is still reported and shown, with an empty product id, a cost
    // of 0 and no VIP time.
    if (pack) {
        productId = pack->shopItem;
        cost = pack->cost;
        vipTime = pack->vipPackageTime;
    }
    // Has to follow the block above: pack may point into this very item, so its fields are copied
    // out before the reset.
    lastPurchasedCoinItem.reset();
    Platform().analytics->SendResource({platform::ResourceFlow::Source, "coin", gain, "purchase", "Coin Pack"});
    ReportPurchase("Coin Pack", productId, cost);
    // Replaces the text set in OnPurchaseSuccess with the real gain: a pack of 1000 coins that
    // brought 1200 reads 1200.
    txtSuccessPayment.SetLocalized(LocalizeTableName::shop, "shop_success_payment_dialog_description",
                                   {gain, WholeDays(vipTime)});
    imgSuccessPayment.SetSprite(Sprite("menu/coins"));
    OpenShopDialog(SuccessPaymentDialog);
}

void ShopListManager::OnBtnCloseSuccessDialog() {
    BaseSoundManager::PlaySimpleBackSound();
    if (currentTab != ShopTab::Coin) return CustomSceneManager::CloseDialog(SuccessPaymentDialog);
    // The burst starts while the dialog is still open; the dialog closes 0.3 s later.
    _coinBurst->CoinParticleManager(_selectedShopItemVector3, CoinParticle::ParticleAmount::Medium, Profile().coin);
    // By name, since the back key may have closed it meanwhile.
    SuccessPaymentDialog->RunAfter(0.3s, [dialog = SuccessPaymentDialog] { CustomSceneManager::CloseDialog(dialog); });
}

void ShopListManager::OnApplicationPause(bool paused) {
    // Goes on only when the app comes back to the front, for players in the Native region.
    if (paused || Statics->UserRegion() != Region::Native) return;
    // Of those, only installs from these two markets ask for their coins again on return.
    if (Statics->WhichMarket != Market::GooglePlay && Statics->WhichMarket != Market::AppleStore) return;
    if (const auto network = NetworkManager::Instance()) network->PlayerCoinRequest();
}

}  // namespace korvel
