// The XP boosters, on the coin tab below the coin packs: one booster at a time, bought for money; the wallet's reply
// brings its end, and the profile keeps it.
#pragma once

#include "core/data/shop_catalogue.h"
#include "core/purchase/in_app_purchase.h"
#include "engine/widgets.h"
#include "shop/screen/shop_rules.h"

namespace korvel {

enum class XpType { type1 = 0, type2 = 1 };

// "36 ساعت" ("36 hours") for a type1 pack of a day and a half, "7 روز" ("7 days") for a type2 pack of a week; nothing
// for another type.
std::string XpDurationText(const XpItem& pack);
// The catalogue names a booster in Persian only: Persian shows that name, English one made from the bonus and the
// duration ("Double XP for 24 hours").
std::string XpTitle(const XpItem& pack);

class XpManager final : public Controller<XpManager> {
public:
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Task<> StartAsync();
    void SetShopItems();
    void ClickedOnItem(const std::string& xpShopItem);

    Layout content = Find("xpPacks");
    Ref<Node> alreadyHaveOneDialog = Find("alreadyHaveDialog"), FailPurchaseDialog = Find("failDialog"),
              xpTitle = Find("xpTitle");
    Ref<IInAppPurchaseSystem> _iapSystem = IInAppPurchaseSystem::Instance();
    Ref<ShopPackProvider> _shopPackProvider = node().GetComponent<ShopPackProvider>();

    std::vector<Button> xpItems;
    XpPackData _xpPackData;
    std::string selectedXpShopItem;
};

}  // namespace korvel
