// For services that outlive the scenes: forwards to the NetworkManager of the scene that is open, if it has one.
#pragma once

#include "net/network_manager.h"

namespace korvel {

// A listener stays with the manager that it was added to, and so ends with that scene.
class NetManager final : public INetworkManager {
public:
    static inline PerRun<NetManager> instance;

    void Initialize(NetworkManager& networkManager) { _networkManager = &networkManager; }

    void SendRequest(std::string_view commandName, DataObject parameters) override {
        if (_networkManager) _networkManager->SendRequest(commandName, std::move(parameters));
    }

    void AddListener(const std::string& eventName, Object& owner,
                     std::function<void(const ResponseData&)> responseAction) override {
        if (_networkManager) _networkManager->AddListener(eventName, owner, responseAction);
    }

    void RemoveListener(const std::string& eventName, const Object& owner) override {
        if (_networkManager) _networkManager->RemoveListener(eventName, owner);
    }

private:
    Ref<NetworkManager> _networkManager;
};

}  // namespace korvel
