// The shop's scene: its three tabs, the coin packs with their purchase and the dialogs that follow it, the VIP bonus
// note and the free-coin panel. The ticket tab, the XP boosters and the card backs are components of their own.
#pragma once

#include <optional>

#include "core/data/player_profile.h"
#include "core/data/shop_catalogue.h"
#include "core/purchase/in_app_purchase.h"
#include "core/purchase/shop_tab.h"
#include "engine/widgets.h"
#include "lobby/ads/ad_video_handler.h"
#include "lobby/top_bar/coin_particle.h"
#include "lobby/top_bar/top_menu_controller.h"

namespace korvel {

// Opens a dialog of the shop unless it is open already, so that a failure that two lists hear shows once.
void OpenShopDialog(const Ref<Node>& dialog);

class ShopListManager final : public Controller<ShopListManager> {
public:
    ShopTab CurrentTab() const { return currentTab; }

    // Shows the tab that the opener asked for, then forgets the request.
    void ShowDefaultShopTab();
    // The answer to the wallet request while the coin tab is current: a grown balance is a bought pack.
    void UpdatePlayerCoin(const WalletChange& change);
    // The gateway's page may have been paid while the window was away.
    void OnApplicationPause(bool paused) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnCoinTab();
    void OnTicketTab();
    void OnCardPackTab();
    void ShowVipNote(bool shown);
    void SetShopItems();
    void ClickedOnItem(const CoinShopItem& pack, const Button& tile);
    void OnInitialized();
    void OnPurchaseSuccess(const PurchaseSucceededEventArgs& args);
    void OnPurchaseFail(const PurchaseFailedEventArgs& args);
    void OnReceiptValidating(const ReceiptValidatingEventArgs& args);
    void OnBtnCloseSuccessDialog();
    void FillFreeCoinPanel();

    Ref<TopMenuController> _topMenu = Find("topMenu")->Attach<TopMenuController>();
    Ref<CoinParticle> _coinBurst = Find("coinBurst")->Attach<CoinParticle>();
    Ref<AdVideoHandler> _adVideoHandler = node().Attach<AdVideoHandler>();
    Toggle coinTab = Find("coinTab"), ticketTab = Find("ticketTab"), cardPackTab = Find("cardPackTab");
    Text txtVipDescription = Find("vipNote");
    Layout content = Find("coinPacks");
    Ref<Node> SuccessPaymentDialog = Find("successDialog"), FailPurchaseDialog = Find("failDialog"),
              FreeCoinPanel = Find("freeCoinPanel");
    Text txtSuccessPayment = Find("successDialog/message");
    Image imgSuccessPayment = Find("successDialog/emblem");
    Ref<IInAppPurchaseSystem> _iapSystem;

    std::vector<Button> shopItems;
    ShopTab currentTab = ShopTab::Coin;
    CoinShopData coinShopData;
    TicketShopData ticketPackData;
    std::vector<SubscriptionShopItem> subscriptionPackData;
    std::optional<CoinShopItem> lastPurchasedCoinItem;
    Vec2 _selectedShopItemVector3;
    TaskHandle _build;
};

}  // namespace korvel
