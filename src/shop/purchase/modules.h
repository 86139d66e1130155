// The ways of paying. Each is a store module that the purchase system starts, asks to sell, and hears back from; a
// module may send the store's receipt to the game server for checking first.
//
// A module owns its validator and every listener and subscription that either adds, so ending a module silences it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/purchase/in_app_purchase.h"
#include "core/util/application_events.h"
#include "core/util/request_object.h"
#include "core/util/singleton.h"
#include "engine/per_run.h"
#include "engine/task.h"
#include "platform/billing.h"
#include "shop/purchase/products.h"

namespace korvel {

class NetworkManager;

struct ReceiptValidationSucceededEventArgs {
    std::string ProductId, Token;
};
struct ReceiptValidationFailedEventArgs {
    std::string ProductId, Token;
};

// The reply of "submitMyketPayment".
struct GetValidationReceiptResponse {
    std::string status, productId, token;
    KORVEL_FIELDS(status, productId, token)
};

// Listens to the command, not to its own request: it also hears the consumption reports, and of those acts on "error"
// alone, so that an "error" always makes one failure.
class MyketReceiptValidator final : public Object {
public:
    explicit MyketReceiptValidator(INetworkManager& networkManager);
    void Validate(const std::string& productId, const std::string& token);

    Event<const ReceiptValidationSucceededEventArgs&> ReceiptValidationSucceeded;
    Event<const ReceiptValidationFailedEventArgs&> ReceiptValidationFailed;

private:
    void OnReceiptReceived(const ResponseData& response);

    INetworkManager& _networkManager;
};

class InAppPurchaseModule : public Object {
public:
    explicit InAppPurchaseModule(std::unique_ptr<MyketReceiptValidator> receiptValidator = {});

    // Does nothing once the module is ready.
    void Initialize(const std::vector<Product>& products);

    virtual void DoInitialize(const std::vector<Product>& products) = 0;
    virtual void Purchase(const PurchaseRequestData& requestData);
    virtual std::string GetLocalizedPriceString(const std::string& productId, const std::string& localeName) const;
    virtual float GetLocalizedPrice(const std::string& productId) const;
    virtual void Disconnect() = 0;
    virtual void Destroy() = 0;
    virtual std::string Name() const = 0;

    bool IsInitialized = false;

    Event<const InitializeFailedEventArgs&> InitializeFailed;
    Event<const PurchaseFailedEventArgs&> PurchaseFailed;
    Event<> Initialized;
    Event<> PurchaseStart;
    Event<const PurchaseSucceededEventArgs&> PurchaseSucceeded;
    Event<const ReceiptValidatingEventArgs&> ReceiptValidating;

protected:
    void RaiseInitializeFailed(const InitializeFailedEventArgs& args);
    void RaisePurchaseFailed(const PurchaseFailedEventArgs& args);
    void RaiseInitialized();
    void RaisePurchaseSucceeded(const PurchaseSucceededEventArgs& args);
    void RaiseReceiptValidating(const ReceiptValidatingEventArgs& args);
    virtual void HandleReceiptValidationSucceeded(const ReceiptValidationSucceededEventArgs&) {}
    virtual void HandleReceiptValidationFailed(const ReceiptValidationFailedEventArgs&) {}

    const Product* FindProduct(const std::string& productId) const;

    std::unique_ptr<MyketReceiptValidator> ReceiptValidator;
    std::vector<Product> _products;
};

// The public key and the developer payload of the store's account; settings of the build.
struct MyketSettings {
    std::string publicKey;
    std::string developerPayload;

    static inline PerRun<MyketSettings> instance;
};

// Sells through the phone store's billing: buy, have the receipt checked, consume at the store, report the
// consumption. At start it consumes and reports what an earlier run left unconsumed.
class MyketIAPModule final : public InAppPurchaseModule {
public:
    MyketIAPModule(std::unique_ptr<MyketReceiptValidator> receiptValidator, INetworkManager& networkManager);

    void DoInitialize(const std::vector<Product>& products) override;
    void Purchase(const PurchaseRequestData& requestData) override;
    void Disconnect() override;
    void Destroy() override;
    std::string Name() const override { return "MyketIAPModule"; }

private:
    struct Consumption {
        std::string productId;
        bool isLeftover = false;
    };

    void HandleReceiptValidationSucceeded(const ReceiptValidationSucceededEventArgs& args) override;
    void HandleReceiptValidationFailed(const ReceiptValidationFailedEventArgs& args) override;

    void OnPaymentSupported();
    void OnPaymentNotSupported(const std::string& error);
    void OnPurchaseSucceeded(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& error);
    void OnConsumePurchaseSucceeded(const platform::StorePurchase& purchase);
    void OnConsumePurchaseFailed(const std::string& error);
    void ConsumePurchases(const std::vector<platform::StorePurchase>& purchases);
    void OnConsumptionResultReceived(const ResponseData& response);

    void Consume(const std::string& productId, bool isLeftover);
    void SendConsumeRequest(const std::string& productId, const std::string& token);
    bool IsConsumable(const std::string& productId) const;

    INetworkManager& _networkManager;
    std::optional<PurchaseRequestData> _currentPurchase;
    std::deque<Consumption> _consumptions;  // asked of the store and not yet answered, oldest first
    int _unanswered = 0;                    // checks and reports sent to the server
    std::shared_ptr<platform::BillingCallbacks> _callbacks;
};

// The receipts that the bank gateway's page left on the server.
struct PurchaseReceipt {
    std::string ProductId;
    std::int64_t CreateDate = 0;
    KORVEL_FIELDS(ProductId, CreateDate)
};
struct GetPurchaseReceiptResponse {
    std::vector<PurchaseReceipt> PurchaseReceipts;
    KORVEL_FIELDS(PurchaseReceipts)
};

class BankPaymentVerification final : public Object {
public:
    explicit BankPaymentVerification(INetworkManager& networkManager);
    // Asks again, a few times, until an answer comes.
    void SendRequest(const PurchaseRequestData& requestData);
    // Asks no more for the last page: an answer to it that came while the next page is open would complete the next
    // purchase before it is paid, and nothing would ask for that page's receipt.
    void StopAsking();
    void AskForTheWallet();

    Event<const std::string&> PurchaseVerificationSucceeded;
    Event<> PurchaseVerificationFailed;
    // An answer went missing, and the one that came holds nothing.
    Event<> PurchaseVerificationUnknown;

private:
    Task<> AskUntilAnswered();
    void OnResponseReceived(const ResponseData& response);

    INetworkManager& _networkManager;
    TaskHandle _asking;
    int _asks = 0;  // of the question that is asking
    // A page before it was left unanswered, and the answer that was lost may have held its receipt.
    bool _earlierUnanswered = false;
};

// The payment page's address. The product id and the gateway's app id are escaped, as they come from the server.
std::string PaymentPageAddress(const std::string& baseUrl, int playerId, const PurchaseRequestData& requestData,
                               int clientVersion, const std::string& appId);

// A payment page that was still open when its module ended, with the shop or the gateway. The player may pay on it
// afterwards, and no module would then ask: the next return to the game takes its receipt and asks for the wallet,
// which shows what the server granted.
class LeftPaymentPage final : public Singleton<LeftPaymentPage> {
public:
    static void AskOnTheReturn();
    // A later page was opened, whose own check takes the receipt.
    static void Forget();

private:
    void OnApplicationPause(bool paused) override;

    bool _waiting = false;
};

// Pays through the bank gateway: the payment page opens in the browser, and on the return to the game the server's
// receipts tell how it went.
class ZarinPalInAppPurchaseModule final : public InAppPurchaseModule {
public:
    ZarinPalInAppPurchaseModule(IApplicationPauseEvent& applicationPauseEvent,
                                std::unique_ptr<BankPaymentVerification> purchaseVerification);

    void DoInitialize(const std::vector<Product>& products) override;
    void Purchase(const PurchaseRequestData& requestData) override;
    void Disconnect() override {}
    void Destroy() override;
    std::string Name() const override { return "ZarinPalInAppPurchaseModule"; }

private:
    void OnPaused(bool pauseStatus);
    void OnPurchaseVerificationSucceeded(const std::string& productId);
    void OnPurchaseVerificationFailed();

    Ref<IApplicationPauseEvent> _pauseEvent;
    std::unique_ptr<BankPaymentVerification> _purchaseVerification;
    std::optional<PurchaseRequestData> _requestData;
};

}  // namespace korvel
