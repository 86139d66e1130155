// The shop's ticket tab: the ticket packs for money, and the success dialog when the wallet shows exactly the tickets
// bought. It does nothing while the server keeps the ticket currency off.
#pragma once

#include "core/data/player_profile.h"
#include "core/data/shop_catalogue.h"
#include "core/purchase/in_app_purchase.h"
#include "engine/widgets.h"
#include "shop/screen/shop_rules.h"

namespace korvel {

class ShopTicketListManager final : public Controller<ShopTicketListManager> {
public:
    // The answer to the wallet request while the ticket tab is current.
    void UpdatePlayerTicket(const WalletChange& change);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Task<> StartAsync();
    void SetShopItems();
    void ClickedOnItem(const std::string& shopItem, int ticket);

    Layout content = Find("ticketPacks");
    Ref<Node> SuccessPaymentDialog = Find("successDialog"), FailPurchaseDialog = Find("failDialog");
    Text txtSuccessPayment = Find("successDialog/message");
    // The shop's success dialog serves the coin tab too, which shows coins on it.
    Image imgSuccessPayment = Find("successDialog/emblem");
    Ref<IInAppPurchaseSystem> _iapSystem = IInAppPurchaseSystem::Instance();
    Ref<ShopPackProvider> _shopPackProvider = node().GetComponent<ShopPackProvider>();

    std::vector<Button> ticketItems;
    TicketShopData _ticketShopData;
    bool _loaded = false;
    std::string _selectedShopItem;
    int _selectedShopItemTicket = 0;
    int ticketBeforePurchase = 0;
};

}  // namespace korvel
