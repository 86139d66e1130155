// What is sold for money: coins, VIP time, tickets and XP boosters, as the static store keeps them.
// Class names and the order of fields are the files' format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/record.h"

namespace korvel {

using platform::NullableText;

// The store's price of a row. The shop sets it at run time, so it is null in every file.
struct PriceData {
    float Price = 0;
    std::string PriceString;

    static constexpr char kClassName[] = "Shop.PriceData";
    KORVEL_FIELDS(Price, PriceString)
};

// What the rows of all four shops have in common. Each lists these fields in an order of its own.
struct ShopRow {
    int id = 0;
    NullableText shopName;
    NullableText shopNameEn;
    NullableText shopItem;  // The store's product id.
    int cost = 0;           // In the local stores.
    float gpCost = 0;       // On Google Play, in dollars.
    int active = 0;
    int priority = 0;
    bool isVisible = false;

    std::string GetLocalizeName() const;
};

struct CoinShopItem : ShopRow {
    int coin = 0;
    int vipCoin = 0;         // Extra coins for a VIP buyer.
    int vipPackageType = 0;  // -1 when the pack carries no VIP time.
    int vipPackageTime = 0;  // Seconds.
    int label = 0;           // Bonus percent; 0 hides the label.
    int iconIndex = 0;
    std::optional<PriceData> priceData;

    static constexpr char kClassName[] = "Serializable.Static.Item.CoinShopItem";
    KORVEL_FIELDS(id, shopName, shopNameEn, shopItem, cost, gpCost, coin, vipCoin, vipPackageType, vipPackageTime,
                  label, active, priority, isVisible, iconIndex, priceData)
};

struct CoinShopData {
    std::vector<CoinShopItem> coinShopItems;

    static constexpr char kClassName[] = "Serializable.Static.CoinShopData";
    KORVEL_FIELDS(coinShopItems)
};

struct SubscriptionShopItem : ShopRow {
    int time = 0;
    int type = 0;
    int label = 0;

    static constexpr char kClassName[] = "Serializable.Static.Item.SubscriptionShopItem";
    KORVEL_FIELDS(id, shopName, shopNameEn, shopItem, cost, gpCost, time, type, label, active, priority, isVisible)
};

struct SubscriptionShopData {
    std::vector<SubscriptionShopItem> subscriptionShopItems;

    static constexpr char kClassName[] = "Serializable.Static.SubscriptionShopData";
    KORVEL_FIELDS(subscriptionShopItems)
};

struct TicketShopItem : ShopRow {
    int ticket = 0;
    int iconIndex = 0;
    std::optional<PriceData> priceData;

    static constexpr char kClassName[] = "Serializable.Static.Item.TicketShopItem";
    void Fields(auto& field) {
        field.All("id, shopName, shopNameEn, shopItem, cost, gpCost", id, shopName, shopNameEn, shopItem, cost, gpCost);
        field.All("ticket, active, priority, isVisible, iconIndex", ticket, active, priority, isVisible, iconIndex);
        field("<PriceData>k__BackingField", priceData);
    }
};

struct TicketShopData {
    std::vector<TicketShopItem> ticketShopItems;

    static constexpr char kClassName[] = "Serializable.Static.TicketShopData";
    KORVEL_FIELDS(ticketShopItems)
};

// Its English name is not kept.
struct XpItem : ShopRow {
    int timeDuration = 0;  // Seconds.
    int type = 0;
    int label = 0;

    static constexpr char kClassName[] = "Serializable.Static.Item.XpItem";
    KORVEL_FIELDS(id, shopName, shopItem, cost, gpCost, timeDuration, type, label, active, priority, isVisible)
};

struct XpPackData {
    bool isXpBoosterActive = false;
    std::vector<XpItem> xpShopItems;

    static constexpr char kClassName[] = "Serializable.Static.XpPackData";
    KORVEL_FIELDS(isXpBoosterActive, xpShopItems)
};

}  // namespace korvel
