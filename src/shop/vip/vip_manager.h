// VIP time, bought with money: the kept dialog that shows the player's VIP state with its countdown and the packs, and
// reports a period bought here once the wallet's answer shows it. It is made once for the run and follows each scene's
// purchase system and network manager as the scene opens.
#pragma once

#include <optional>

#include "core/data/player_profile.h"
#include "core/data/shop_catalogue.h"
#include "core/purchase/in_app_purchase.h"
#include "engine/widgets.h"
#include "realtime/data_object.h"

namespace korvel {

class VipManager final : public Persistent<VipManager> {
public:
    void ShowVipDialog();
    void HideVipDialog();
    void UpdateUI();
    bool IsOpen() const;
    // Every answer to the wallet request, after the wallet has stored it.
    void SetVipDataAfterPurchase(const WalletChange& change);
    // A coin pack is being bought, not VIP time.
    void SetSelectedShopCost(int amount) { selectedShopCost = amount; }

private:
    void Awake() override;
    void Update() override;

    void OnSceneLoaded(const std::string& scene);
    void Subscribe();
    // However the dialog closed: its own button, the back key, a scene change or the retry dialog.
    void Release();
    void SetSubscriptionPackageData();
    void ClickedOnItem(const std::string& shopItem, int cost);
    void StopCountdown();
    Task<> SetRemainingTime();

    Ref<Node> root = Find("vipDialog");
    Text txtStatus = Find("vipDialog/status"), txtRemainingTimeTitle = Find("vipDialog/remainingTitle"),
         txtRemainingTime = Find("vipDialog/remaining"), txtGameReward = Find("vipDialog/gameReward"),
         txtShopItemReward = Find("vipDialog/shopReward");
    Ref<Node> imgFillProgress = Find("vipDialog/fill"), friendGameVipFeatureRow = Find("vipDialog/friendGameRow"),
              jokerFeatureRow = Find("vipDialog/jokerRow");

    Ref<IInAppPurchaseSystem> _iapSystem;  // the one that the handlers are subscribed to, while the dialog is open
    bool _ownsInitialization = false;
    std::vector<SubscriptionShopItem> subscriptionShopData;
    double _totalSecs = 0;
    std::string _selectedShopItem;
    int selectedShopCost = 0;
    // What was noted at the click, or after the last reply.
    std::optional<bool> _wasVip;
    int _notedEnd = 0;
    TaskHandle timer;
};

}  // namespace korvel
