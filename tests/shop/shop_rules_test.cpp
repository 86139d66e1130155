// The rules that every selling screen shares: the price a pack is sold at, and the pack that a coin gain came from.
#include "shop/screen/shop_rules.h"

#include <optional>

#include <gtest/gtest.h>

#include "core/localization/localize.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

// A store that has started or not, with its own price for every product.
class StubStore final : public IInAppPurchaseSystem {
public:
    explicit StubStore(bool ready) : _ready(ready) {}

    bool IsInitialized() const override { return _ready; }
    void Initialize() override {}
    void Purchase(const PurchaseRequestData&) override {}
    std::string GetLocalizedPriceString(const std::string&, const std::string&) const override {
        return _ready ? "1.50 EUR" : "";
    }
    float GetLocalizedPrice(const std::string&) const override { return 1.5f; }

private:
    bool _ready;
};

CoinShopItem Pack(const char* productId, int coin, int vipCoin = 0) {
    CoinShopItem pack;
    pack.shopItem = productId;
    pack.coin = coin;
    pack.vipCoin = vipCoin;
    return pack;
}

// The number is the store's once it has started, else the region's own; the text is the store's, else the dollar
// price, and a pack without a price in either currency says it is free. Outside the native region the row shows the
// text.
TEST(UnitPrice, TheNumberIsTheStoresOnceReadyElseTheRegionsAndAPackWithoutAPriceIsFree) {
    BareEngine engine;
    const Ref<StubStore> ready = engine.Root()->Attach<StubStore>(true);
    const Ref<StubStore> starting = engine.Root()->Attach<StubStore>(false);
    const std::string free = GetLocalizedString("shop_free_discount_string_value", LocalizeTableName::shop);
    struct Case {
        const IInAppPurchaseSystem* store;
        Region region;
        int cost;
        float gpCost;
        float price;
        std::optional<std::string> shown;  // Checked outside the native region only.
    };
    const Case cases[] = {
        {nullptr, Region::Native, 20000, 1.99f, 20000, {}},
        {starting.Get(), Region::Native, 20000, 1.99f, 20000, {}},
        {nullptr, Region::NonNative, 20000, 1.99f, 1.99f, PriceText(Region::NonNative, 199)},
        {starting.Get(), Region::NonNative, 20000, 1.99f, 1.99f, PriceText(Region::NonNative, 199)},
        {ready.Get(), Region::Native, 20000, 1.99f, 1.5f, {}},
        {ready.Get(), Region::NonNative, 20000, 1.99f, 1.5f, "1.50 EUR"},
        {ready.Get(), Region::NonNative, 0, 1.99f, 1.5f, free},
        {nullptr, Region::NonNative, 20000, 0, 0, free},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "store " << (test.store ? test.store->IsInitialized() : -1) << ", native "
                                        << (test.region == Region::Native) << ", cost " << test.cost << ", $"
                                        << test.gpCost);
        CoinShopItem row = Pack("coins_1000", 1000);
        row.cost = test.cost;
        row.gpCost = test.gpCost;
        const PriceData price = UnitPrice(test.store, test.region, row);
        EXPECT_EQ(price.Price, test.price);
        if (test.shown) EXPECT_EQ(price.PriceString, *test.shown);
    }
}

// Without a remembered purchase the gain names the pack: its coins, with the VIP bonus for a VIP, and of several the
// last in the catalogue.
TEST(PackOfGain, IsTheLastRowWhoseCoinsWithTheVipBonusOfAVipMakeTheGain) {
    const CoinShopData catalogue{.coinShopItems = {Pack("coins_1000", 1000, 100), Pack("coins_1100", 1100),
                                                   Pack("coins_1000_again", 1000, 100), Pack("coins_3300", 3300, 300)}};
    struct Case {
        int gain;
        bool isVip;
        const char* pack;  // None when null.
    };
    const Case cases[] = {
        {1100, true, "coins_1000_again"},
        {1100, false, "coins_1100"},
        {1000, false, "coins_1000_again"},
        {1000, true, nullptr},
        {3600, true, "coins_3300"},
        {3600, false, nullptr},
        {0, false, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.gain << (test.isVip ? " for a VIP" : ""));
        const CoinShopItem* found = PackOfGain(catalogue, test.gain, test.isVip);
        EXPECT_EQ(found ? std::optional<std::string>(found->shopItem) : std::nullopt,
                  test.pack ? std::optional<std::string>(test.pack) : std::nullopt);
    }
}

}  // namespace
}  // namespace korvel
