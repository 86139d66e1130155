/*
 * Sorts product ids into purchase types by the words they contain, with one form that throws for
 * an unknown id and one that returns nothing.
 */
#include "core/purchase/in_app_purchase.h"

#include <stdexcept>

namespace korvel::ShopUtility {

PurchaseType GetPurchaseTypeByProductId(const std::string& productId) {
    const auto contains = [&](std::string_view part) { return productId.find(part) != std::string::npos; };
    // The order of the tests decides for an id with several parts: "sub_coin_1" is a Subscription.
    // LTO is never returned.
    if (contains("ticket")) return PurchaseType::Ticket;
    if (contains("sub")) return PurchaseType::Subscription;
    if (contains("coin") || contains("debug")) return PurchaseType::Normal;
    if (contains("xp")) return PurchaseType::Xp;
    throw std::invalid_argument("It cannot return purchase type from product Id");
}

std::optional<PurchaseType> TryGetPurchaseType(const std::string& productId) {
    try {
        return GetPurchaseTypeByProductId(productId);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace korvel::ShopUtility
