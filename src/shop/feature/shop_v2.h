// The shop feature: whether the server lets purchases go through the bank gateway, as a fallback for the store or
// for one purchase that it asks about.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/purchase/in_app_purchase.h"
#include "engine/task.h"
#include "shop/feature/feature.h"

namespace korvel {

// What ShopV2StateDto reads under "ClientConfig": how many seconds a purchase waits for the
// server's word on the gateway.
struct ShopV2ConfigData {
    float _overrideModuleRequestTimeoutSeconds = 0;

    float OverrideModuleRequestTimeoutSeconds() const { return _overrideModuleRequestTimeoutSeconds; }
    bool operator==(const ShopV2ConfigData&) const = default;
    void Fields(auto& field) { field("timeout", _overrideModuleRequestTimeoutSeconds); }
};

// The reply to the feature data request, which UpdateFeatureData copies into the state as a whole.
struct ShopV2StateDto {
    bool FeatureEnableStatus = false;
    bool IsFallbackAvailable = false;
    // When this is empty, UpdateFeatureData clears an earlier configuration too, and purchase
    // checks answer false until another one comes.
    std::optional<ShopV2ConfigData> ShopV2ConfigData;

    void Fields(auto& field) {
        // Keys and members are paired by position, so "UseFallback" fills IsFallbackAvailable; a
        // change to one list needs the same change in the other.
        field.All("Enable, UseFallback, ClientConfig", FeatureEnableStatus, IsFallbackAvailable, ShopV2ConfigData);
    }
};

// The default means the store, and it is also what a failed OperationResult carries.
struct PurchaseModuleRespond {
    bool _usePgw = false;

    bool UsePgw() const { return _usePgw; }
    void Fields(auto& field) { field("usePgw", _usePgw); }
};

// What other parts read.
class ShopV2State : public FeatureState {
public:
    // The bare flag, whatever the switch says; ShopV2Main::IsFallbackAvailable takes both into
    // account.
    bool IsFallbackAvailable() const { return _isFallbackAvailable; }
    const std::optional<ShopV2ConfigData>& ConfigData() const { return _configData; }

protected:
    // Protected so that the updater can write them directly, without the comparison in SetField.
    bool _isFallbackAvailable = false;
    std::optional<ShopV2ConfigData> _configData;
};

// The state that only the feature writes. Except for the switch itself, a write notifies also when nothing changed.
class ShopV2StateUpdater final : public ShopV2State {
public:
    void UpdateFeatureStatus(bool value);
    void AllowPgwFallback(bool value);
    void UpdateFeatureConfig(std::optional<ShopV2ConfigData> config);
    void UpdateFeatureData(const ShopV2StateDto& dto);
};

// Failures are to be reported in the OperationResult, since the service looks only at Success and
// catches nothing.
class IShopV2Api {
public:
    virtual ~IShopV2Api() = default;
    virtual Task<OperationResult<PurchaseModuleRespond>> CheckPaymentModuleOverrider(PurchaseRequestData requestData,
                                                                                     Seconds timeout) = 0;
    virtual Task<OperationResult<ShopV2StateDto>> GetFeatureData() = 0;
    virtual Task<OperationResult<bool>> GetFeatureStatus() = 0;
};

class ShopV2Api final : public IShopV2Api {
public:
    explicit ShopV2Api(FeatureExternalServices& externalServices) : _externalServices(&externalServices) {}

    Task<OperationResult<PurchaseModuleRespond>> CheckPaymentModuleOverrider(PurchaseRequestData requestData,
                                                                             Seconds timeout) override;
    Task<OperationResult<ShopV2StateDto>> GetFeatureData() override;
    Task<OperationResult<bool>> GetFeatureStatus() override;

private:
    // The command is taken by value, as the coroutine still needs it after its caller has gone on;
    // the same holds for SendRequest's arguments.
    Task<OperationResult<bool>> GetStatus(std::string command);
    template <class T, class URequest>
    Task<OperationResult<T>> SendRequest(std::string cmd, URequest data, Seconds timeout);

    // Tested at each request; when it is null, the request fails with a message instead of being
    // sent.
    Ref<FeatureExternalServices> _externalServices;
};

// Owns neither the state nor the api: both must outlive it and its running tasks.
class ShopV2Service {
public:
    ShopV2Service(ShopV2StateUpdater& state, IShopV2Api& api) : _state(state), _api(api) {}

    Task<> GetFeatureData();
    Task<bool> CheckIfCanUsePwgAsync(PurchaseRequestData requestData);

private:
    ShopV2StateUpdater& _state;
    IShopV2Api& _api;
};

// The state exists from construction, so GetState works before Init; the api and the service exist
// only after it.
class ShopV2Main final : public Persistent<ShopV2Main, FeatureMain> {
public:
    // Subscribes to the login data of the network manager open now, which must be the loading scene's: only that one
    // hears every game-zone login.
    void Init(FeatureExternalServices& externalServices);

    // True from the start, because FeatureState begins switched on. Only IsInitialized tells that
    // the server has answered with "on".
    bool IsFeatureOn() const override { return _state && _state->IsFeatureOn(); }
    bool IsInitialized() const override { return _isInitialized; }
    ShopV2State& GetState() { return *_state; }
    bool IsFallbackAvailable() const { return IsFeatureOn() && _state->IsFallbackAvailable(); }
    Task<bool> CheckIfCanUsePwgAsync(PurchaseRequestData requestData);

private:
    Task<> InitiateState();

    std::unique_ptr<ShopV2StateUpdater> _state = std::make_unique<ShopV2StateUpdater>();
    bool _isInitialized = false;
    std::unique_ptr<IShopV2Api> _api;
    Ref<FeatureExternalServices> _externalServices;
    // Declared after the state and the api that it refers to, so that it is destroyed before them.
    std::unique_ptr<ShopV2Service> _service;
};

}  // namespace korvel
