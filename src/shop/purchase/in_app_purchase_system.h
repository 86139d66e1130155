// The one way in which a scene sells for money: it picks the store module or the bank gateway for each purchase and
// passes their notices on. Screens reach it as IInAppPurchaseSystem (core/purchase/in_app_purchase.h).
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/region.h"
#include "core/util/platform_detector.h"
#include "shop/feature/shop_v2.h"
#include "shop/purchase/modules.h"
#include "shop/purchase/products.h"

namespace korvel {

// Stores are told apart by identity.
struct AppStore {
    std::string Name;
    PlatformTarget Target = PlatformTarget::Android;

    static const AppStore GooglePlay, ZarinPal, CafeBazaar, Myket, Apple, Sibche;
};

struct InvalidAppStoreException : std::runtime_error {
    InvalidAppStoreException() : std::runtime_error("App store is invalid") {}
};

// The build sells through one store in every region.
class RegionBasedAppStoreTargetSelector {
public:
    explicit RegionBasedAppStoreTargetSelector(Region region) : _region(region) {}
    const AppStore& GetStore() const { return AppStore::Myket; }

private:
    [[maybe_unused]] Region _region;
};

class InAppPurchaseFactory {
public:
    InAppPurchaseFactory(INetworkManager& networkManager, IApplicationPauseEvent& applicationPauseEvent)
        : _networkManager(networkManager), _applicationPauseEvent(applicationPauseEvent) {}

    // The prefix is passed along; no module uses it.
    std::unique_ptr<InAppPurchaseModule> Create(const AppStore& appStore, const std::string& productPrefixNaming);

private:
    INetworkManager& _networkManager;
    IApplicationPauseEvent& _applicationPauseEvent;
};

class InAppPurchaseSystem final : public IInAppPurchaseSystem {
public:
    void Init(std::unique_ptr<InAppPurchaseFactory> iapFactory, std::unique_ptr<InAppPurchaseService> iapService,
              std::unique_ptr<IRegionService> regionService,
              std::unique_ptr<RegionBasedAppStoreTargetSelector> appStoreTargetSelector, ShopV2Main& shopV2Main);

    bool IsInitialized() const override { return _currentIapModule && _currentIapModule->IsInitialized; }
    void Initialize() override;
    void Purchase(const PurchaseRequestData& requestData) override;
    std::string GetLocalizedPriceString(const std::string& productId, const std::string& localeName) const override;
    float GetLocalizedPrice(const std::string& productId) const override;

    void Disconnect();
    const AppStore* GetAppStore() const { return _appstore; }
    // False while there is no primary module.
    bool TryGetAppStore(const AppStore*& appStore) const {
        appStore = _currentIapModule ? _appstore : nullptr;
        return appStore != nullptr;
    }
    // The gateway module while there is one; for tests.
    bool HasGatewayModule() const { return static_cast<bool>(_pgwIAPmudule); }

private:
    void OnApplicationQuit() override { Disconnect(); }
    void OnDestroy() override;

    Task<> InitializeAsync();
    Task<> ProcessPurchaseAsync(PurchaseRequestData requestData);
    Task<InAppPurchaseModule*> DeterminePaymentModuleAsync(PurchaseRequestData requestData);

    InAppPurchaseModule& CreateIapModule(std::unique_ptr<InAppPurchaseModule>& field, const AppStore& store,
                                         const std::string& prefix);
    void BindModule(InAppPurchaseModule& module);
    void UnbindModule(InAppPurchaseModule& module);
    void TerminateModule(std::unique_ptr<InAppPurchaseModule>& module);
    void InitializeFallbackModule();
    InAppPurchaseModule* GetFallbackModule(bool forceToUsePgw);
    void OnShopStateChange(const FeatureState& sender, const PropertyChangedEventArgs& e);

    void OnPurchaseFailed(const PurchaseFailedEventArgs& args);
    void OnInitializeFailed(const InitializeFailedEventArgs& args);

    std::unique_ptr<InAppPurchaseFactory> _iapFactory;
    std::unique_ptr<InAppPurchaseService> _iapService;
    std::unique_ptr<IRegionService> _regionService;
    std::optional<std::vector<Product>> _products;
    std::unique_ptr<InAppPurchaseModule> _currentIapModule;
    std::unique_ptr<RegionBasedAppStoreTargetSelector> _appStoreTargetSelector;
    const AppStore* _appstore = nullptr;
    std::unique_ptr<InAppPurchaseModule> _pgwIAPmudule;
    ShopV2State* _shopV2State = nullptr;
    Ref<ShopV2Main> _shopV2Main;
    bool _isWatchingShopState = false;
};

// Wires the scene's purchase system as the scene wakes, from the scene's network manager, the pause component beside
// it and the shop feature. A scene that sells calls it after AttachNetworking.
class InAppPurchaseInjectInstaller final : public Component {
private:
    void Awake() override;
};

// Gives a scene its purchase system, its pause component and their installer.
void AttachPurchases(Node& sceneRoot);

}  // namespace korvel
