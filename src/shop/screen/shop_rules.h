// The rules that every selling screen shares: a pack's price as shown, the pack that a coin gain came from, and a list
// of pack tiles that is made once and filled again by position.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/shop_catalogue.h"
#include "core/purchase/in_app_purchase.h"
#include "core/region.h"
#include "engine/widgets.h"
#include "shop/purchase/products.h"

namespace korvel {

// The store's price text when the store gives one, else the same text made from the row's price in the region; free
// rows say so. The number is the store's once it is ready, else the region's own.
PriceData UnitPrice(const IInAppPurchaseSystem* iap, Region region, const ShopRow& row);

// The row whose coins (with its VIP bonus for a VIP) make the gain; of several the last. None when no row does.
const CoinShopItem* PackOfGain(const CoinShopData& data, int gain, bool isVip);

// The whole days in a pack's seconds, as its texts give them.
int WholeDays(int seconds);

// Ends every subscription of the owner to the purchase system's events.
void Unfollow(IInAppPurchaseSystem& iap, const Object& owner);

// The visible rows, in the catalogue's order.
template <class Row>
std::vector<const Row*> VisibleRows(const std::vector<Row>& rows) {
    std::vector<const Row*> visible;
    for (const Row& row : rows) {
        if (row.isVisible) visible.push_back(&row);
    }
    return visible;
}

// Makes a tile for each row the first time, named after its product; later fills the tiles that there are again, by
// position, from as many rows as both lists have.
template <class Row>
void FillTiles(const Layout& grid, std::vector<Button>& tiles, const std::vector<const Row*>& rows,
               const std::function<void(const Button&, const Row&)>& fill) {
    if (tiles.empty()) {
        for (const Row* row : rows) {
            const Button tile = tiles.emplace_back(grid.Add("shop/screen/PackTile.qml"));
            tile->SetName(std::string(row->shopItem));
            fill(tile, *row);
        }
        return grid.Rebuild();
    }
    for (std::size_t i = 0; i < tiles.size() && i < rows.size(); ++i) fill(tiles[i], *rows[i]);
}

// Where the catalogues come from for the screens of one scene.
class ShopPackProvider final : public Component {
public:
    [[clang::coro_wrapper]] Task<CoinShopData> GetCoinPacks() { return _shopService.GetCoinPacks(); }
    [[clang::coro_wrapper]] Task<TicketShopData> GetTicketPacks() { return _shopService.GetTicketPacks(); }
    [[clang::coro_wrapper]] Task<XpPackData> GetXpPacks() { return _shopService.GetXpPacks(); }
    [[clang::coro_wrapper]] Task<std::vector<SubscriptionShopItem>> GetSubscriptionPacks() {
        return _shopService.GetSubscriptionPacks();
    }

private:
    LocalShopService _shopService;
};

}  // namespace korvel
