/*
 * Works out what a pack costs on screen and which pack explains a coin gain, from the catalogue
 * row and the purchase system.
 */
#include "shop/screen/shop_rules.h"

#include <chrono>

#include "core/localization/localize.h"

namespace korvel {

PriceData UnitPrice(const IInAppPurchaseSystem* iap, Region region, const ShopRow& row) {
    const std::string productId(row.shopItem);
    std::string text = iap ? iap->GetLocalizedPriceString(productId, std::string(Strings().Locale())) : "";
    if (text.empty()) text = PriceText(region, RegionalPrice(region, row.cost, row.gpCost));
    // One zero cost is enough to make the row free, and this text then replaces even a text that
    // the store gave.
    if (row.gpCost == 0 || row.cost == 0) {
        text = GetLocalizedString("shop_free_discount_string_value", LocalizeTableName::shop);
    }
    const bool native = region == Region::Native;
    const float price = iap && iap->IsInitialized() ? iap->GetLocalizedPrice(productId)
                        : native                    ? static_cast<float>(row.cost)
                                                    : row.gpCost;
    return {.Price = price,
            .PriceString =
                GetLocalizedString("shop_unit_price_string_value", LocalizeTableName::shop, {native, row.cost, text})};
}

int WholeDays(int seconds) {
    // The division drops the rest: 100000 seconds give 1 day, 86399 give 0.
    return static_cast<int>(std::chrono::seconds(seconds) / std::chrono::hours(24));
}

void Unfollow(IInAppPurchaseSystem& iap, const Object& owner) {
    iap.Initialized.Remove(owner);
    iap.InitializeFailed.Remove(owner);
    iap.PurchaseFailed.Remove(owner);
    iap.PurchaseSucceeded.Remove(owner);
    iap.ReceiptValidating.Remove(owner);
}

const CoinShopItem* PackOfGain(const CoinShopData& data, int gain, bool isVip) {
    const CoinShopItem* found = nullptr;
    for (const CoinShopItem& row : data.coinShopItems) {
        // For a VIP, a row of 100 with a bonus of 10 makes a gain of 110. The result points into
        // the data passed in, so it must not outlive it.
        if (row.coin + (isVip ? row.vipCoin : 0) == gain) found = &row;
    }
    return found;
}

}  // namespace korvel
