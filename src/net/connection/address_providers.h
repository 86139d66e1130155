// The coordinator lookup: providers are asked in turn, and the first address that answers a probe is taken.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task.h"
#include "net/connection/server_config.h"
#include "platform/transport.h"

namespace korvel {

struct Coordinator {
    std::string ip;
    int port = 0;

    bool operator==(const Coordinator&) const = default;
    KORVEL_FIELDS(ip, port)
};

class IAddressProvider {
public:
    virtual ~IAddressProvider() = default;
    virtual std::string_view TypeName() const = 0;
    virtual Task<std::optional<Coordinator>> Resolve() const = 0;
};

// Reads the address from a web page.
struct WebProvider final : IAddressProvider {
    // Each try can cost the request's time-out and a pause, while the player waits at the loading screen.
    static constexpr int kMostTries = 10;

    std::string ResolverAddress;
    int TryCount = 2;

    std::string_view TypeName() const override { return "WebProvider"; }
    Task<std::optional<Coordinator>> Resolve() const override;
    KORVEL_FIELDS(ResolverAddress, TryCount)
};

struct BuildTimeAddressProvider final : IAddressProvider {
    std::string IP;
    int Port = 0;

    std::string_view TypeName() const override { return "BuildTimeAddressProvider"; }
    Task<std::optional<Coordinator>> Resolve() const override;
    KORVEL_FIELDS(IP, Port)
};

// Ends the lookup with a web switch in place of a server.
struct SolitaireModeProvider final : IAddressProvider {
    std::string flagAddress;

    std::string_view TypeName() const override { return "SolitaireModeProvider"; }
    Task<std::optional<Coordinator>> Resolve() const override;
    KORVEL_FIELDS(flagAddress)
};

using AddressProviders = std::vector<std::shared_ptr<const IAddressProvider>>;

KORVEL_NAMED_ENUM(ServerLocation, Native, NonNative)

// A test server that the developer's server choice offers.
struct ServerConnectionData {
    ServerLocation location = ServerLocation::Native;
    std::string address;
    int port = 0;
    std::string gameZoneName, coordinatorZoneName;

    KORVEL_FIELDS(location, address, port, gameZoneName, coordinatorZoneName)
};

// What a lookup found. Without a coordinator, the refusal that ended a probe, if one did: a server that is refused, or
// that refuses, is no network that failed, and the player is told which it was.
struct CoordinatorLookup {
    std::optional<Coordinator> coordinator;
    platform::Link::Refusal refusal = platform::Link::Refusal::None;
    std::string refusedHost;
};

struct AddressProviderCollection {
    ServerType serverType = ServerType::ProductionServer;
    AddressProviders _productionServerResolvers_android, _testServerResolvers, _localServerResolvers;
    std::vector<ServerConnectionData> _testServerConnectionData;

    static inline PerRun<AddressProviderCollection> instance;

    // Never fails: an error ends the lookup with none. A port below 0 is returned without a probe.
    Task<CoordinatorLookup> TryGetValidCoordinatorData(
        std::function<void(const IAddressProvider&)> onServerResolverChange = {}) const;

    // Probes with a client of its own, for three seconds at most. Whether it answered, and if not, what refused it.
    struct Probe {
        bool answered = false;
        platform::Link::Refusal refusal = platform::Link::Refusal::None;
    };
    static Task<Probe> CheckRealtimeConnection(Coordinator coordinator);

    // Throws for a location without a preset.
    const ServerConnectionData& GetTestServerConnectionData(ServerLocation location) const;

private:
    const AddressProviders& _resolvers() const;
};

}  // namespace korvel
