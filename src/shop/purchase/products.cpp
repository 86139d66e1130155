/*
 * Turns the shop catalogues into store products priced for a region, and prices into the text a
 * buyer reads. The region decides the unit of a price, so RegionalPrice and PriceText must be
 * given the same one, or cents would be shown as local money. LocalShopService gathers the
 * products and InAppPurchaseService drops the free ones; the product prefix is asked of the server
 * apart from both.
 */
#include "shop/purchase/products.h"

#include <cmath>

#include <fmt/core.h>

#include "core/data/static_data_manager.h"
#include "core/localization/localize.h"
#include "core/statics.h"
#include "core/util/platform_detector.h"
#include "core/util/request_object.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {
namespace {

struct PrefixNamingServiceData {
    NullableText prefix;
    KORVEL_FIELDS(prefix)
};

// Takes any row type that has shopItem, cost and gpCost. Rows are appended, so the order of the
// calls is the order of the products.
template <class Row>
void AddProducts(std::vector<Product>& products, const std::vector<Row>& rows, Region region) {
    for (const Row& row : rows) {
        products.push_back(
            {.Id = row.shopItem, .Price = RegionalPrice(region, row.cost, row.gpCost), .Currency = region});
    }
}

}  // namespace

int RegionalPrice(Region region, int cost, float gpCost) {
    if (region == Region::Native) return cost;
    // In single precision, as the catalogue's prices were set; nearbyint rounds a half to the even neighbour.
    const float cents = gpCost * 100.0F;
    // A gpCost of 0.125 makes 12.5 and gives 12, while 0.375 makes 37.5 and gives 38, where a bare
    // cast would cut it to 37.
    return static_cast<int>(std::nearbyint(cents));
}

std::string PriceText(Region region, int price) {
    const bool native = region == Region::Native;
    // Splits cents into dollars and two digits: 199 gives 1 and "99", 205 gives 2 and "05", which
    // would be a lone 5 without the padding.
    const std::string dollars = native ? ""
                                       : GetLocalizedString("dollar_price", LocalizeTableName::shop,
                                                            {price / 100, fmt::format("{:02}", price % 100)});
    return GetLocalizedString("shop_unit_price_string_value", LocalizeTableName::shop, {native, price, dollars});
}

Task<Region> RegionService::GetRegion() {
    co_return Statics->UserRegion();
}

Task<std::vector<Product>> LocalShopService::GetAllPacks(Region region) {
    using Store = StaticDataManager;
    namespace File = StaticDataFileName;
    std::vector<Product> products;
    AddProducts(products, Store::LoadOrEmpty<CoinShopData>(File::CoinShop).coinShopItems, region);
    AddProducts(products, Store::LoadOrEmpty<TicketShopData>(File::TicketShop).ticketShopItems, region);
    AddProducts(products, Store::LoadOrEmpty<SubscriptionShopData>(File::SubscriptionShopItem).subscriptionShopItems,
                region);
    AddProducts(products, Store::LoadOrEmpty<XpPackData>(File::XpPack).xpShopItems, region);
    co_return products;
}

Task<CoinShopData> LocalShopService::GetCoinPacks() {
    co_return StaticDataManager::LoadOrEmpty<CoinShopData>(StaticDataFileName::CoinShop);
}

Task<TicketShopData> LocalShopService::GetTicketPacks() {
    co_return StaticDataManager::LoadOrEmpty<TicketShopData>(StaticDataFileName::TicketShop);
}

Task<std::vector<SubscriptionShopItem>> LocalShopService::GetSubscriptionPacks() {
    co_return StaticDataManager::LoadOrEmpty<SubscriptionShopData>(StaticDataFileName::SubscriptionShopItem)
        .subscriptionShopItems;
}

Task<XpPackData> LocalShopService::GetXpPacks() {
    co_return StaticDataManager::LoadOrEmpty<XpPackData>(StaticDataFileName::XpPack);
}

Task<std::vector<Product>> InAppPurchaseService::GetAllPaidPacks(Region region) {
    std::vector<Product> products = co_await _shopService->GetAllPacks(region);
    // Goes by the start of the id, not by the price, so a row that costs 0 under another id stays
    // in.
    std::erase_if(products, [](const Product& product) { return product.Id.starts_with("free"); });
    co_return products;
}

Task<std::string> GetProductPrefixNaming(Ref<NetworkManager> netManager, IRegionService* regionService) {
    const Region region = co_await regionService->GetRegion();
    // The null test has to come before *netManager is read below.
    if (region != Region::NonNative || PlatformDetector::CurrentPlatform() != platform::Os::IOS || !netManager) {
        co_return "";
    }
    // Covers the sending, the wait and the reading of the reply, so that a failure there ends as a
    // warning and an empty prefix, not as an exception in the caller.
    try {
        // Bounded, so that a server that never answers cannot hold the purchase system's start for ever.
        constexpr Seconds kLongestWait = 30s;
        const RequestObject<PrefixNamingServiceData, PrefixNamingServiceData> request(*netManager, kLongestWait);
        const auto reply = co_await request.Request({}, "GetProductPrefixNaming");
        co_return std::string(reply.prefix);
    } catch (const std::exception& error) {
        Log::Warning("The product prefix could not be had: {}", error.what());
        co_return "";
    }
}

}  // namespace korvel
