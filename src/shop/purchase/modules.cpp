#include "shop/purchase/modules.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/data/player_profile_manager.h"
#include "core/shell/toast_helper.h"
#include "core/statics.h"
#include "engine/application.h"
#include "net/commands.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/url.h"

namespace korvel {
namespace {

constexpr auto kSubmitMyketPayment = "submitMyketPayment";
constexpr auto kGetPurchaseReceiptList = "getPurchaseReceiptList";
constexpr int kReceiptResends = 3;
constexpr Seconds kReceiptAnswerTime = 10s;

}  // namespace

// --- The base and the receipt check

InAppPurchaseModule::InAppPurchaseModule(std::unique_ptr<MyketReceiptValidator> receiptValidator)
    : ReceiptValidator(std::move(receiptValidator)) {
    if (!ReceiptValidator) return;
    ReceiptValidator->ReceiptValidationSucceeded.Add(*this, [this](const ReceiptValidationSucceededEventArgs& args) {
        HandleReceiptValidationSucceeded(args);
        Log::Info("Receipt validated: Product Id {}", args.ProductId);
    });
    ReceiptValidator->ReceiptValidationFailed.Add(*this, [this](const ReceiptValidationFailedEventArgs& args) {
        HandleReceiptValidationFailed(args);
        Log::Info("Receipt validation failed: Product Id {}", args.ProductId);
    });
}

void InAppPurchaseModule::Initialize(const std::vector<Product>& products) {
    if (!IsInitialized) DoInitialize(products);
}

void InAppPurchaseModule::Purchase(const PurchaseRequestData&) {
    Log::Info("Purchase Start");
    PurchaseStart();
}

const Product* InAppPurchaseModule::FindProduct(const std::string& productId) const {
    const auto found = std::ranges::find(_products, productId, &Product::Id);
    return found == _products.end() ? nullptr : &*found;
}

// The text follows the language shown, which is the locale that every caller names.
std::string InAppPurchaseModule::GetLocalizedPriceString(const std::string& productId, const std::string&) const {
    const Product* product = FindProduct(productId);
    return product ? PriceText(product->Currency, product->Price) : "";
}

float InAppPurchaseModule::GetLocalizedPrice(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    return product ? static_cast<float>(product->Price) : 0;
}

void InAppPurchaseModule::RaiseInitializeFailed(const InitializeFailedEventArgs& args) {
    Log::Info("IAP Initialization Failed");
    InitializeFailed(args);
}

void InAppPurchaseModule::RaisePurchaseFailed(const PurchaseFailedEventArgs& args) {
    Log::Info("Purchase Failed");
    PurchaseFailed(args);
}

void InAppPurchaseModule::RaiseInitialized() {
    Log::Info("IAP has been Initialized");
    Initialized();
}

void InAppPurchaseModule::RaisePurchaseSucceeded(const PurchaseSucceededEventArgs& args) {
    Log::Info("Purchase Succeeded: Product Id {}", args.ProductId);
    PurchaseSucceeded(args);
}

void InAppPurchaseModule::RaiseReceiptValidating(const ReceiptValidatingEventArgs& args) {
    Log::Info("Receipt validating: Product Id {}", args.ProductId);
    ReceiptValidating(args);
}

MyketReceiptValidator::MyketReceiptValidator(INetworkManager& networkManager) : _networkManager(networkManager) {
    _networkManager.AddListener(kSubmitMyketPayment, *this,
                                [this](const ResponseData& response) { OnReceiptReceived(response); });
}

void MyketReceiptValidator::Validate(const std::string& productId, const std::string& token) {
    _networkManager.SendRequest(kSubmitMyketPayment, {{"productId", productId}, {"token", token}, {"consume", false}});
}

void MyketReceiptValidator::OnReceiptReceived(const ResponseData& response) {
    if (response.CommandName != kSubmitMyketPayment) return;
    const auto reply = platform::FromJson<GetValidationReceiptResponse>(response.JsonData);
    if (reply.status == "submitted") {
        ReceiptValidationSucceeded({reply.productId, reply.token});
    } else if (reply.status == "notSubmitted" || reply.status == "error") {
        ReceiptValidationFailed({reply.productId, reply.token});
    }
}

// --- The phone store

MyketIAPModule::MyketIAPModule(std::unique_ptr<MyketReceiptValidator> receiptValidator, INetworkManager& networkManager)
    : InAppPurchaseModule(std::move(receiptValidator)), _networkManager(networkManager) {
    if (!ReceiptValidator) throw std::invalid_argument("receiptValidator");
    _networkManager.AddListener(kSubmitMyketPayment, *this,
                                [this](const ResponseData& response) { OnConsumptionResultReceived(response); });
    // Held here alone, so that the store's answers end with the module.
    _callbacks = std::make_shared<platform::BillingCallbacks>(platform::BillingCallbacks{
        .supported = [this] { OnPaymentSupported(); },
        .notSupported = [this](const std::string& error) { OnPaymentNotSupported(error); },
        .purchaseSucceeded = [this](const platform::StorePurchase& purchase) { OnPurchaseSucceeded(purchase); },
        .purchaseFailed = [this](const std::string& error) { OnPurchaseFailed(error); },
        .consumeSucceeded = [this](const platform::StorePurchase& purchase) { OnConsumePurchaseSucceeded(purchase); },
        .consumeFailed = [this](const std::string& error) { OnConsumePurchaseFailed(error); },
        .purchasesListed = [this](const std::vector<platform::StorePurchase>& list) { ConsumePurchases(list); },
    });
}

void MyketIAPModule::DoInitialize(const std::vector<Product>& products) {
    _products = products;
    platform::Billing* billing = Platform().billing.get();
    if (!billing) return OnPaymentNotSupported("This device has no store");
    billing->Bind(_callbacks);
    billing->Initialize(MyketSettings::instance->publicKey);
}

void MyketIAPModule::Purchase(const PurchaseRequestData& requestData) {
    if (!IsInitialized) return Log::Info("BuyProductID FAIL. Not initialized.");
    _currentPurchase = requestData;
    Platform().billing->Purchase(requestData.ProductId, MyketSettings::instance->developerPayload);
}

void MyketIAPModule::Disconnect() {
    if (Platform().billing) Platform().billing->Unbind();
}

// A purchase whose check or report is still unanswered may have been granted, and no screen is left to ask the wallet
// when the answer comes: it is asked now.
void MyketIAPModule::Destroy() {
    _callbacks.reset();
    if (std::exchange(_unanswered, 0) > 0) _networkManager.SendRequest(CmdGetPlayerCoin, {});
}

void MyketIAPModule::OnPaymentSupported() {
    IsInitialized = true;
    RaiseInitialized();
    Platform().billing->QueryPurchases();
}

void MyketIAPModule::OnPaymentNotSupported(const std::string& error) {
    Log::Info("Myket payment not supported (OnPaymentNotSupported), {}", error);
    IsInitialized = false;
    RaiseInitializeFailed({});
}

// Only a purchase that carries the payload given is the store's answer to this game.
void MyketIAPModule::OnPurchaseSucceeded(const platform::StorePurchase& purchase) {
    Log::Info("Purchase Succeeded! (Product Id: {})", purchase.productId);
    if (purchase.developerPayload != MyketSettings::instance->developerPayload) {
        return RaisePurchaseFailed({purchase.productId});
    }
    Log::Info("Receipt Validating");
    ++_unanswered;
    ReceiptValidator->Validate(purchase.productId, purchase.token);
    RaiseReceiptValidating({purchase.productId, purchase.token});
}

void MyketIAPModule::OnPurchaseFailed(const std::string& error) {
    if (!_currentPurchase) return;
    Log::Info("[MyketIAPModule] (OnPurchaseFailed): {} {}", _currentPurchase->ProductId, error);
    RaisePurchaseFailed({_currentPurchase->ProductId});
}

void MyketIAPModule::HandleReceiptValidationSucceeded(const ReceiptValidationSucceededEventArgs& args) {
    _unanswered = std::max(_unanswered - 1, 0);
    if (IsConsumable(args.ProductId)) return Consume(args.ProductId, false);
    SendConsumeRequest(args.ProductId, args.Token);
}

void MyketIAPModule::HandleReceiptValidationFailed(const ReceiptValidationFailedEventArgs& args) {
    _unanswered = std::max(_unanswered - 1, 0);
    RaisePurchaseFailed({args.ProductId});
}

void MyketIAPModule::Consume(const std::string& productId, bool isLeftover) {
    _consumptions.push_back({productId, isLeftover});
    Platform().billing->Consume(productId);
}

void MyketIAPModule::OnConsumePurchaseSucceeded(const platform::StorePurchase& purchase) {
    if (!_consumptions.empty()) _consumptions.pop_front();
    SendConsumeRequest(purchase.productId, purchase.token);
}

// A leftover was bought by no screen that is open, so its failure names no product that a screen would take as its own.
void MyketIAPModule::OnConsumePurchaseFailed(const std::string& error) {
    Log::Warning("The store could not consume a purchase: {}", error);
    Consumption consumption;
    if (!_consumptions.empty()) consumption = std::exchange(_consumptions.front(), {}), _consumptions.pop_front();
    RaisePurchaseFailed({consumption.isLeftover ? "" : consumption.productId});
}

// Leftovers skip the receipt check: the server grants a token at the first request that names it.
void MyketIAPModule::ConsumePurchases(const std::vector<platform::StorePurchase>& purchases) {
    for (const platform::StorePurchase& purchase : purchases) {
        if (purchase.state == platform::StorePurchaseState::Purchased && IsConsumable(purchase.productId)) {
            Consume(purchase.productId, true);
        }
    }
}

void MyketIAPModule::SendConsumeRequest(const std::string& productId, const std::string& token) {
    ++_unanswered;
    _networkManager.SendRequest(kSubmitMyketPayment, {{"productId", productId}, {"token", token}, {"consume", true}});
}

void MyketIAPModule::OnConsumptionResultReceived(const ResponseData& response) {
    const auto reply = platform::FromJson<GetValidationReceiptResponse>(response.JsonData);
    if (reply.status == "consumed" || reply.status == "notConsumed") _unanswered = std::max(_unanswered - 1, 0);
    if (reply.status == "consumed") {
        RaisePurchaseSucceeded({reply.productId});
    } else if (reply.status == "notConsumed") {
        RaisePurchaseFailed({reply.productId});
    }
}

// A product that the loaded list does not know is taken as consumable, as every product of the catalogue is.
bool MyketIAPModule::IsConsumable(const std::string& productId) const {
    const Product* product = FindProduct(productId);
    return !product || product->Type == StoreProductType::Consumable;
}

// --- The bank gateway

BankPaymentVerification::BankPaymentVerification(INetworkManager& networkManager) : _networkManager(networkManager) {
    _networkManager.AddListener(kGetPurchaseReceiptList, *this,
                                [this](const ResponseData& response) { OnResponseReceived(response); });
}

void BankPaymentVerification::SendRequest(const PurchaseRequestData&) {
    _asking.Stop();
    _asking = Run(AskUntilAnswered());
}

void BankPaymentVerification::StopAsking() {
    _earlierUnanswered = _earlierUnanswered || _asks > 0;
    _asking.Stop();
    _asks = 0;
}

// The question or its answer may be lost with the connection, and the paid goods would then show only at the next
// start. A late answer to an earlier question finds the purchase complete, and changes nothing.
Task<> BankPaymentVerification::AskUntilAnswered() {
    for (_asks = 1; _asks <= 1 + kReceiptResends; ++_asks) {
        _networkManager.SendRequest(kGetPurchaseReceiptList, {{"clientVersion", ServerConfig::ClientVersion()}});
        co_await Wait(kReceiptAnswerTime);
    }
}

void BankPaymentVerification::AskForTheWallet() {
    _networkManager.SendRequest(CmdGetPlayerCoin, {});
}

void BankPaymentVerification::OnResponseReceived(const ResponseData& response) {
    _asking.Stop();
    const int asks = std::exchange(_asks, 0);
    const auto reply = platform::FromJson<GetPurchaseReceiptResponse>(response.JsonData);
    // The server hands each receipt out once: the answer that was lost may have held it. The purchase is then neither
    // paid nor failed for all the client knows, and the wallet, asked again, shows what the server granted. An earlier
    // page's lost answer leaves this page's own answer whole, but the wallet owes that page's goods.
    const bool earlierLost = std::exchange(_earlierUnanswered, false);
    if (reply.PurchaseReceipts.empty() && asks > 1) {
        AskForTheWallet();
        return PurchaseVerificationUnknown();
    }
    if (earlierLost) AskForTheWallet();
    if (reply.PurchaseReceipts.empty()) return PurchaseVerificationFailed();
    for (const PurchaseReceipt& receipt : reply.PurchaseReceipts) PurchaseVerificationSucceeded(receipt.ProductId);
}

// Both find the page made with its module, and make none: a module may end as the application quits.
void LeftPaymentPage::AskOnTheReturn() {
    if (const Ref<LeftPaymentPage> page = Persistent<LeftPaymentPage>::Instance()) page->_waiting = true;
}

void LeftPaymentPage::OnApplicationPause(bool paused) {
    if (paused || !_waiting) return;
    const Ref<NetworkManager> network = NetworkManager::Instance();
    if (!network) return;
    _waiting = false;
    // The server keeps the page's receipt until it is asked for, and the next purchase's check would take it for its
    // own: it is asked for here, when no purchase is pending to hear the answer. The wallet, asked after it, shows
    // what the server granted.
    network->SendRequest(kGetPurchaseReceiptList, {{"clientVersion", ServerConfig::ClientVersion()}});
    network->SendRequest(CmdGetPlayerCoin, {});
}

void LeftPaymentPage::Forget() {
    if (const Ref<LeftPaymentPage> page = Persistent<LeftPaymentPage>::Instance()) page->_waiting = false;
}

std::string PaymentPageAddress(const std::string& baseUrl, int playerId, const PurchaseRequestData& requestData,
                               int clientVersion, const std::string& appId) {
    using platform::EscapeUrlValue;
    return fmt::format("{0}PaymentRequest.php?userId={1}&shopItem={2}&purchaseType={3}&clientVersion={4}&appId={5}",
                       baseUrl, playerId, EscapeUrlValue(requestData.ProductId), requestData.PurchaseType,
                       clientVersion, EscapeUrlValue(appId));
}

ZarinPalInAppPurchaseModule::ZarinPalInAppPurchaseModule(IApplicationPauseEvent& applicationPauseEvent,
                                                         std::unique_ptr<BankPaymentVerification> purchaseVerification)
    : _pauseEvent(&applicationPauseEvent), _purchaseVerification(std::move(purchaseVerification)) {
    applicationPauseEvent.Paused.Add(*this, &ZarinPalInAppPurchaseModule::OnPaused);
    _purchaseVerification->PurchaseVerificationSucceeded.Add(
        *this, &ZarinPalInAppPurchaseModule::OnPurchaseVerificationSucceeded);
    _purchaseVerification->PurchaseVerificationFailed.Add(*this,
                                                          &ZarinPalInAppPurchaseModule::OnPurchaseVerificationFailed);
    _purchaseVerification->PurchaseVerificationUnknown.Add(*this, [this] { _requestData.reset(); });
    // Made now, while the run goes on: a module ends also as the application quits, when nothing is made anew.
    LeftPaymentPage::Instance();
}

void ZarinPalInAppPurchaseModule::DoInitialize(const std::vector<Product>& products) {
    _products = products;
    IsInitialized = true;
    RaiseInitialized();
}

void ZarinPalInAppPurchaseModule::Purchase(const PurchaseRequestData& requestData) {
    InAppPurchaseModule::Purchase(requestData);
    if (_purchaseVerification) _purchaseVerification->StopAsking();
    _requestData = requestData;
    const std::string address = PaymentPageAddress(Statics->BaseUrl, PlayerProfileManager::playerProfile->playerId,
                                                   requestData, ServerConfig::ClientVersion(), Statics->ZarrinPalAppID);
    // With nothing to open the page there is nothing to pay on, and no return to the game would end the wait.
    // The check of this page takes any receipt that an earlier page left.
    if (Platform().links->Open(address)) return LeftPaymentPage::Forget();
    _requestData.reset();
    ToastHelper::ShowLocalizedToast("toast_cannot_open_link_string_value");
    RaisePurchaseFailed({requestData.ProductId});
}

// Ended, the module hears its sources no more, so a return to the game sends no check. A purchase that still waits
// for it may have been paid, and the wallet, asked at once, shows what the server granted; or it may be paid after,
// and the wallet is asked again on the return.
void ZarinPalInAppPurchaseModule::Destroy() {
    if (std::exchange(_requestData, {}) && _purchaseVerification) {
        _purchaseVerification->AskForTheWallet();
        LeftPaymentPage::AskOnTheReturn();
    }
    if (_pauseEvent) _pauseEvent->Paused.Remove(*this);
    _purchaseVerification.reset();
}

// Each return while the purchase is pending asks again.
void ZarinPalInAppPurchaseModule::OnPaused(bool pauseStatus) {
    if (!pauseStatus && _requestData && _purchaseVerification) _purchaseVerification->SendRequest(*_requestData);
}

// The first receipt completes the purchase, even one of another product.
void ZarinPalInAppPurchaseModule::OnPurchaseVerificationSucceeded(const std::string& productId) {
    if (!_requestData) return;
    _requestData.reset();
    RaiseReceiptValidating({productId, ""});
    RaisePurchaseSucceeded({productId});
}

void ZarinPalInAppPurchaseModule::OnPurchaseVerificationFailed() {
    if (!_requestData) return;
    const std::string productId = std::exchange(_requestData, {})->ProductId;
    RaisePurchaseFailed({productId});
}

}  // namespace korvel
