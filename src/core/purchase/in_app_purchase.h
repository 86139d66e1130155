// Buying with money: what a selling screen asks of the scene's purchase system, and what it hears back.
//
//     const auto iap = IInAppPurchaseSystem::Instance();
//     iap->PurchaseSucceeded.Add(*this, [](const PurchaseSucceededEventArgs& bought) { ... });
//     iap->Initialize();
//     iap->Purchase({.ProductId = "coins_1000", .PurchaseType = PurchaseType::Normal});
//
// The system lives in shop/; this face lies here so that the lobby's screens can follow it too.
#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "platform/record.h"

namespace korvel {

enum class PurchaseType { Normal = 0, Subscription = 1, LTO = 2, Xp = 3, Ticket = 4 };

namespace ShopUtility {

// By the first of "ticket", "sub", "coin" (or "debug") and "xp" that the id holds; std::invalid_argument for none, as
// for the ids of offers and receipts that are nobody's.
PurchaseType GetPurchaseTypeByProductId(const std::string& productId);
// None where the rule above raises: a handler takes such a product as not its own.
std::optional<PurchaseType> TryGetPurchaseType(const std::string& productId);

}  // namespace ShopUtility

struct PurchaseRequestData {
    std::string ProductId;
    int PurchaseType = 0;

    void Fields(auto& field) { field.All("productId, purchaseType", ProductId, PurchaseType); }
};

struct InitializeFailedEventArgs {};
struct PurchaseFailedEventArgs {
    std::string ProductId;  // empty when the failure is of no purchase that a screen started
};
struct PurchaseSucceededEventArgs {
    std::string ProductId;
};
struct ReceiptValidatingEventArgs {
    std::string ProductId;
    std::string Token;  // the store's purchase token; empty from the bank gateway
};

// Its Instance() is the purchase system of the scene that opened last; empty in a scene that sells nothing.
class IInAppPurchaseSystem : public Controller<IInAppPurchaseSystem> {
public:
    virtual bool IsInitialized() const = 0;
    // Call whenever a selling screen shows: it starts the store, and tries again after a failure.
    virtual void Initialize() = 0;
    // Ends in PurchaseSucceeded or PurchaseFailed. A failure hides the waiting overlay first.
    virtual void Purchase(const PurchaseRequestData& requestData) = 0;
    virtual std::string GetLocalizedPriceString(const std::string& productId, const std::string& localeName) const = 0;
    virtual float GetLocalizedPrice(const std::string& productId) const = 0;

    Event<const PurchaseSucceededEventArgs&> PurchaseSucceeded;
    Event<const PurchaseFailedEventArgs&> PurchaseFailed;
    Event<> Initialized;
    Event<const InitializeFailedEventArgs&> InitializeFailed;
    Event<const ReceiptValidatingEventArgs&> ReceiptValidating;
};

}  // namespace korvel
