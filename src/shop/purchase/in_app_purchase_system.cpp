/*
 * Runs purchases through one of two modules: the primary one of the selected store, and a payment
 * gateway that can stand in for it. The installer wires the services in with Init, after which
 * Initialize makes the primary module, loads the products and starts the module with them. Each
 * purchase then picks its module anew, and the result comes back through the module's events,
 * which are passed on as this system's own. Screens therefore listen to the system alone and are
 * not affected when a module is replaced. The gateway module comes and goes with the shop
 * feature's state, while the primary one stays until OnDestroy.
 */
#include "shop/purchase/in_app_purchase_system.h"

#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {

// The factory tells stores apart by the address of these objects, not by their name. They must be
// passed on by reference: a copy of Myket would match no branch and end in the exception.
const AppStore AppStore::GooglePlay{"GooglePlay", PlatformTarget::Android};
const AppStore AppStore::ZarinPal{"ZarinPal", PlatformTarget::Android};
const AppStore AppStore::CafeBazaar{"CafeBazaar", PlatformTarget::Android};
const AppStore AppStore::Myket{"Myket", PlatformTarget::Android};
const AppStore AppStore::Apple{"Apple", PlatformTarget::IOS};
const AppStore AppStore::Sibche{"Sibche", PlatformTarget::IOS};

// The iPhone's local store is not built: it falls to the error as any unknown store does.
std::unique_ptr<InAppPurchaseModule> InAppPurchaseFactory::Create(const AppStore& appStore, const std::string&) {
    if (&appStore == &AppStore::Myket) {
        return std::make_unique<MyketIAPModule>(std::make_unique<MyketReceiptValidator>(_networkManager),
                                                _networkManager);
    }
    if (&appStore == &AppStore::ZarinPal) {
        return std::make_unique<ZarinPalInAppPurchaseModule>(
            _applicationPauseEvent, std::make_unique<BankPaymentVerification>(_networkManager));
    }
    // GooglePlay, CafeBazaar, Apple and Sibche end here as well, since only two stores have a
    // branch above.
    throw InvalidAppStoreException();
}

// Has to run before Initialize(). The four services become this system's own, while the shop
// feature is only referred to and stays owned elsewhere.
void InAppPurchaseSystem::Init(std::unique_ptr<InAppPurchaseFactory> iapFactory,
                               std::unique_ptr<InAppPurchaseService> iapService,
                               std::unique_ptr<IRegionService> regionService,
                               std::unique_ptr<RegionBasedAppStoreTargetSelector> appStoreTargetSelector,
                               ShopV2Main& shopV2Main) {
    _iapFactory = std::move(iapFactory);
    _iapService = std::move(iapService);
    _regionService = std::move(regionService);
    _appStoreTargetSelector = std::move(appStoreTargetSelector);
    _shopV2Main = &shopV2Main;
    _shopV2State = &shopV2Main.GetState();
}

void InAppPurchaseSystem::Initialize() {
    Run(InitializeAsync());
}

// Several screens may call this in one frame. Every wait here is over at once on a phone of the home store, and the
// checks after each wait keep a later continuation from making a second module all the same.
Task<> InAppPurchaseSystem::InitializeAsync() {
    // Init sets all the services together, so testing the factory stands for testing them all.
    if (!_iapFactory) {
        Log::Error("The purchase system was started before it was wired");
        co_return;
    }
    // Initialize() may run many times; the flag keeps the state listener from being added more
    // than once.
    if (!_isWatchingShopState) {
        _isWatchingShopState = true;
        _shopV2State->PropertyChanged.Add(*this, &InAppPurchaseSystem::OnShopStateChange);
    }
    if (!_currentIapModule) {
        const std::string prefix = co_await GetProductPrefixNaming(NetworkManager::Instance(), _regionService.get());
        Log::Info("Shop items prefix name is '{}'", prefix);
        // Two calls can both be waiting for the prefix. The first to continue makes the module,
        // and the second finds it here and leaves it alone.
        if (!_currentIapModule) {
            _appstore = &_appStoreTargetSelector->GetStore();
            CreateIapModule(_currentIapModule, *_appstore, prefix);
        }
    }
    if (!_products) {
        const Region region = co_await _regionService->GetRegion();
        std::vector<Product> products = co_await _iapService->GetAllPaidPacks(region);
        // The same test as for the module: a list that another call stored during the waits is
        // kept, because modules may already have been started with it.
        if (!_products) _products = std::move(products);
    }
    // Module and products are kept between calls, so after a failed start the next Initialize()
    // comes straight to this step and tries again.
    if (!_currentIapModule->IsInitialized) _currentIapModule->DoInitialize(*_products);
    // The gateway comes last because it is started with _products, which are certain to be loaded
    // only now.
    if (_shopV2Main && _shopV2Main->IsFallbackAvailable()) InitializeFallbackModule();
}

void InAppPurchaseSystem::Purchase(const PurchaseRequestData& requestData) {
    Run(ProcessPurchaseAsync(requestData));
}

// The request is taken by value because the task can outlast the caller's object while it waits. A
// purchase that reaches no module, or throws on the way, ends in OnPurchaseFailed, so the waiting
// panel closes and the screens hear of it.
Task<> InAppPurchaseSystem::ProcessPurchaseAsync(PurchaseRequestData requestData) {
    try {
        InAppPurchaseModule* module = co_await DeterminePaymentModuleAsync(requestData);
        if (module) {
            Log::Info("Processing purchase with module: {}", module->Name());
            // From here the module reports success or failure through the events bound in
            // BindModule, so nothing is raised in this branch.
            module->Purchase(requestData);
            co_return;
        }
    } catch (const std::exception& error) {
        Log::Error("Processing failed: {}", error.what());
        OnPurchaseFailed({requestData.ProductId});
        co_return;
    }
    Log::Error("No valid payment module available for purchase");
    OnPurchaseFailed({requestData.ProductId});
    ToastHelper::ShowLocalizedToast("toast_payment_loading_error_string_value");
}

// With the gateway requested, the order is gateway, then primary module, then none. Without that
// request it is the primary module, then the gateway if the shop feature allows a fallback, then
// none. A null result is the caller's sign to report a failure.
Task<InAppPurchaseModule*> InAppPurchaseSystem::DeterminePaymentModuleAsync(PurchaseRequestData requestData) {
    const bool usePgw = _shopV2Main && co_await _shopV2Main->CheckIfCanUsePwgAsync(requestData);
    if (usePgw) {
        Log::Info("Server requested payment gateway for this purchase.");
        // Passing true makes the gateway module on demand, even while the shop feature offers no
        // fallback.
        if (InAppPurchaseModule* gateway = GetFallbackModule(true)) co_return gateway;
        if (IsInitialized()) {
            Log::Warning("Payment gateway requested but unavailable. Using primary IAP module.");
            co_return _currentIapModule.get();
        }
        co_return nullptr;
    }
    if (IsInitialized()) co_return _currentIapModule.get();
    co_return GetFallbackModule(false);
}

InAppPurchaseModule& InAppPurchaseSystem::CreateIapModule(std::unique_ptr<InAppPurchaseModule>& field,
                                                          const AppStore& store, const std::string& prefix) {
    // If Create throws, the field keeps its old value. A module still in the field would be
    // replaced without being unbound, so callers make sure beforehand that it is empty.
    field = _iapFactory->Create(store, prefix);
    BindModule(*field);
    return *field;
}

// Both kinds of failure go through handlers of this class, which close the waiting panel first;
// the other events are forwarded as they come.
void InAppPurchaseSystem::BindModule(InAppPurchaseModule& module) {
    module.InitializeFailed.Add(*this, &InAppPurchaseSystem::OnInitializeFailed);
    module.Initialized.Add(*this, [this] { Initialized(); });
    module.PurchaseFailed.Add(*this, &InAppPurchaseSystem::OnPurchaseFailed);
    module.PurchaseSucceeded.Add(*this, [this](const PurchaseSucceededEventArgs& args) { PurchaseSucceeded(args); });
    module.ReceiptValidating.Add(*this, [this](const ReceiptValidatingEventArgs& args) { ReceiptValidating(args); });
}

// Mirrors BindModule: an event that is added there needs its removal here.
void InAppPurchaseSystem::UnbindModule(InAppPurchaseModule& module) {
    module.InitializeFailed.Remove(*this);
    module.Initialized.Remove(*this);
    module.PurchaseFailed.Remove(*this);
    module.PurchaseSucceeded.Remove(*this);
    module.ReceiptValidating.Remove(*this);
}

// The module goes with its listeners and subscriptions, so nothing that it would still hear reaches the screens.
void InAppPurchaseSystem::TerminateModule(std::unique_ptr<InAppPurchaseModule>& module) {
    // An empty field is accepted, so callers need not check whether the module was ever made.
    if (!module) return;
    UnbindModule(*module);
    module->Destroy();
    module.reset();
}

void InAppPurchaseSystem::InitializeFallbackModule() {
    // A running gateway is kept. One that was made but is not initialized is taken down and built
    // afresh.
    if (_pgwIAPmudule && _pgwIAPmudule->IsInitialized) return;
    TerminateModule(_pgwIAPmudule);
    CreateIapModule(_pgwIAPmudule, AppStore::ZarinPal, "");
    // The shop state can change before the products are loaded; the gateway then starts with an
    // empty list.
    _pgwIAPmudule->Initialize(_products.value_or(std::vector<Product>{}));
}

InAppPurchaseModule* InAppPurchaseSystem::GetFallbackModule(bool forceToUsePgw) {
    if (!forceToUsePgw && !(_shopV2Main && _shopV2Main->IsFallbackAvailable())) {
        Log::Warning("Fallback IAP module usage is disabled.");
        return nullptr;
    }
    if (forceToUsePgw) InitializeFallbackModule();
    // Nothing is awaited here, so a gateway that is not initialized by the time its Initialize()
    // returns counts as unavailable for this purchase.
    if (_pgwIAPmudule && _pgwIAPmudule->IsInitialized) return _pgwIAPmudule.get();
    Log::Error("Payment gateway module is not available or not initialized.");
    return nullptr;
}

void InAppPurchaseSystem::OnShopStateChange(const FeatureState&, const PropertyChangedEventArgs& e) {
    // The event only says which property changed; the value itself is read from the shop feature.
    // Losing the fallback removes the gateway module at once, and gaining it makes one.
    if (e.Property == FeatureProperty::IsFallbackAvailable) {
        if (_shopV2Main->IsFallbackAvailable()) return InitializeFallbackModule();
        return TerminateModule(_pgwIAPmudule);
    }
    if (e.Property == FeatureProperty::IsFeatureOn) {
        if (!_shopV2Main->IsFeatureOn() && _pgwIAPmudule && _pgwIAPmudule->IsInitialized) {
            TerminateModule(_pgwIAPmudule);
        }
        // Switching the feature on is not enough by itself: the gateway is made only if the
        // fallback is available too.
        if (_shopV2Main->IsFeatureOn() && _shopV2Main->IsFallbackAvailable()) InitializeFallbackModule();
    }
}

void InAppPurchaseSystem::OnPurchaseFailed(const PurchaseFailedEventArgs& args) {
    // The panel closes before the event goes out, so a listener that opens its failure dialog does
    // not find the panel still up. ProcessPurchaseAsync calls this directly when no module has
    // raised the failure.
    if (WaitingPanel::Instance()) WaitingPanel::DisplayWaitingDialog(false);
    PurchaseFailed(args);
}

void InAppPurchaseSystem::OnInitializeFailed(const InitializeFailedEventArgs& args) {
    if (WaitingPanel::Instance()) WaitingPanel::DisplayWaitingDialog(false);
    InitializeFailed(args);
}

std::string InAppPurchaseSystem::GetLocalizedPriceString(const std::string& productId,
                                                         const std::string& localeName) const {
    // Prices come from the primary module alone. Until it is made, the text is empty and the
    // number below is 0.
    return _currentIapModule ? _currentIapModule->GetLocalizedPriceString(productId, localeName) : "";
}

float InAppPurchaseSystem::GetLocalizedPrice(const std::string& productId) const {
    return _currentIapModule ? _currentIapModule->GetLocalizedPrice(productId) : 0;
}

void InAppPurchaseSystem::Disconnect() {
    Log::Info("Disconnect IAP Module");
    // The module is kept and stays bound after this; only TerminateModule removes it.
    if (_currentIapModule) _currentIapModule->Disconnect();
}

void InAppPurchaseSystem::OnDestroy() {
    TerminateModule(_currentIapModule);
    TerminateModule(_pgwIAPmudule);
}

void InAppPurchaseInjectInstaller::Awake() {
    const auto system = node().GetComponent<InAppPurchaseSystem>();
    const auto pause = node().GetComponent<IApplicationPauseEvent>();
    const auto network = NetworkManager::Instance();
    // The factory below takes the network by reference, so it has to be there first. Leaving early
    // here or below skips Init, and a later Initialize() then logs an error and does nothing.
    if (!network) return Log::Error("NetworkManager class is not found.");
    const auto shopV2 = ShopV2Main::Instance();
    if (!system || !pause || !shopV2) return Log::Error("The purchase system has no shop feature to be wired with");
    system->Init(std::make_unique<InAppPurchaseFactory>(*network, *pause),
                 std::make_unique<InAppPurchaseService>(std::make_unique<LocalShopService>()),
                 std::make_unique<RegionService>(),
                 std::make_unique<RegionBasedAppStoreTargetSelector>(Statics->UserRegion()), *shopV2);
}

void AttachPurchases(Node& sceneRoot) {
    sceneRoot.Attach<ApplicationPauseEvent>();
    sceneRoot.Attach<InAppPurchaseSystem>();
    // The installer goes on after the two components that its Awake looks up on the same node.
    sceneRoot.Attach<InAppPurchaseInjectInstaller>();
}

}  // namespace korvel
