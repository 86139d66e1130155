// Features that the server switches on and off: an observable state, the feature's face, the open scene's services,
// and the result that a feature's request gives instead of throwing.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/purchase/in_app_purchase.h"
#include "engine/component.h"
#include "engine/event.h"
#include "net/network_manager.h"
#include "platform/record.h"

namespace korvel {

// What a feature's state holds that may change.
KORVEL_NAMED_ENUM(FeatureProperty, IsFeatureOn, IsFallbackAvailable, ConfigData)

struct PropertyChangedEventArgs {
    FeatureProperty Property;
};

// Written by the feature's own logic, and watched by property. Subscribers run inside the write.
class FeatureState {
public:
    virtual ~FeatureState() = default;

    bool IsFeatureOn() const { return _isFeatureOn; }
    void SetIsFeatureOn(bool value) { SetField(_isFeatureOn, value, FeatureProperty::IsFeatureOn); }

    Event<const FeatureState&, const PropertyChangedEventArgs&> PropertyChanged;

protected:
    virtual void OnPropertyChanged(FeatureProperty property) {
        PropertyChanged(*this, PropertyChangedEventArgs{property});
    }

    // Stores and notifies only a value that differs.
    template <class T>
    bool SetField(T& field, T value, FeatureProperty property) {
        if (field == value) return false;
        field = std::move(value);
        OnPropertyChanged(property);
        return true;
    }

private:
    bool _isFeatureOn = true;
};

class FeatureMain : public Component {
public:
    virtual bool IsFeatureOn() const = 0;
    virtual bool IsInitialized() const = 0;
};

// What a feature that outlives the scenes finds in the open one: its network manager and its purchase system.
class FeatureExternalServices final : public Persistent<FeatureExternalServices> {
public:
    // The manager last found while it lives; otherwise looks again and tells who listens.
    Ref<NetworkManager> GetNetworkManager();
    void ReloadServices();
    Ref<IInAppPurchaseSystem> GetInAppPurchaseSystem() const { return _iapSystem; }

    Event<Ref<NetworkManager>> NetworkManagerReloaded;

private:
    void Awake() override;
    void Start() override { ReloadServices(); }

    Ref<NetworkManager> _networkManager;
    Ref<IInAppPurchaseSystem> _iapSystem;
};

template <class T>
struct OperationResult {
    bool Success = false;
    std::string Message;
    T Result{};

    void Fields(auto& field) { field.All("success, message, result", Success, Message, Result); }
};

}  // namespace korvel
