// What can be sold for money and at what price: the four shop catalogues that the login wrote, as store products.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/shop_catalogue.h"
#include "core/region.h"
#include "engine/task.h"

namespace korvel {

class NetworkManager;

enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct Product {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    int Price = 0;  // in the region's currency; cents outside the home country
    Region Currency = Region::Native;
};

// The price of a row: its local cost at home, else its dollar price in cents, halves going to the even cent.
int RegionalPrice(Region region, int cost, float gpCost);

// A price in the region's unit, as RegionalPrice gives it, the way a buyer reads it in the language shown: "20,000
// Toman" at home, "$1.99" abroad, with the language's own decimal separator. The shop's tiles and the store's sheet
// both show this text, so that what a button says is what the sheet charges.
std::string PriceText(Region region, int price);

class IRegionService {
public:
    virtual ~IRegionService() = default;
    virtual Task<Region> GetRegion() = 0;
};

class RegionService final : public IRegionService {
public:
    Task<Region> GetRegion() override;
};

class IShopService {
public:
    virtual ~IShopService() = default;
    virtual Task<std::vector<Product>> GetAllPacks(Region region) = 0;
};

// Coin, ticket, subscription and XP products, in that order and each in its file's order. A missing file gives none.
// The single-file operations give the catalogue record itself, to the screens; a missing file reads as empty.
class LocalShopService final : public IShopService {
public:
    Task<std::vector<Product>> GetAllPacks(Region region) override;
    Task<CoinShopData> GetCoinPacks();
    Task<TicketShopData> GetTicketPacks();
    Task<std::vector<SubscriptionShopItem>> GetSubscriptionPacks();
    Task<XpPackData> GetXpPacks();
};

// Leaves out what is free ("free_coin").
class InAppPurchaseService {
public:
    explicit InAppPurchaseService(std::unique_ptr<IShopService> shopService) : _shopService(std::move(shopService)) {}

    Task<std::vector<Product>> GetAllPaidPacks(Region region);
    [[clang::coro_wrapper]] Task<std::vector<Product>> GetAllPacks(Region region) {
        return _shopService->GetAllPacks(region);
    }

private:
    std::unique_ptr<IShopService> _shopService;
};

// The server names a prefix of product ids only for iPhones abroad; everyone else has none and asks nothing.
// No request is sent anywhere else.
Task<std::string> GetProductPrefixNaming(Ref<NetworkManager> netManager, IRegionService* regionService);

}  // namespace korvel
