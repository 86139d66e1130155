// The phone store's billing service: buying, consuming and listing what was bought, each answered by a callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/record.h"

namespace korvel::platform {

enum class StorePurchaseState { Purchased = 0, Canceled = 1, Refunded = 2 };

struct StorePurchase {
    std::string productId;
    std::string token;
    std::string developerPayload;
    StorePurchaseState state = StorePurchaseState::Purchased;

    KORVEL_FIELDS(productId, token, developerPayload, state)
};

// Each call is answered by one of these, on the main thread and never inside the call.
struct BillingCallbacks {
    std::function<void()> supported;
    std::function<void(const std::string& error)> notSupported;
    std::function<void(const StorePurchase&)> purchaseSucceeded;
    std::function<void(const std::string& error)> purchaseFailed;
    std::function<void(const StorePurchase&)> consumeSucceeded;
    std::function<void(const std::string& error)> consumeFailed;
    std::function<void(const std::vector<StorePurchase>&)> purchasesListed;
};

class Billing {
public:
    virtual ~Billing() = default;

    // The answers go to the callbacks bound last, for as long as their holder keeps them, so that a module of a
    // scene that has ended hears nothing.
    virtual void Bind(std::shared_ptr<const BillingCallbacks> callbacks) = 0;

    virtual void Initialize(const std::string& publicKey) = 0;
    virtual void Purchase(const std::string& productId, const std::string& developerPayload) = 0;
    // The oldest unconsumed purchase of the product.
    virtual void Consume(const std::string& productId) = 0;
    virtual void QueryPurchases() = 0;
    virtual void Unbind() = 0;
};

// Whether a key has the store's form: 216 characters of Base64.
bool IsBillingKey(const std::string& publicKey);

}  // namespace korvel::platform
