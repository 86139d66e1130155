/*
 * Works out which server to connect to, by asking the providers of the configured server type in
 * their listed order. TryGetValidCoordinatorData awaits each provider's Resolve, then probes the
 * address with a short-lived client of its own, so the probe leaves the game's realtime client
 * alone. Failures travel as values: an empty optional or an unanswered probe moves the lookup on
 * to the next provider. The probe needs RealtimeConnection to have been given its transport
 * beforehand.
 */
#include "net/connection/address_providers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/download.h"
#include "net/connection/realtime_connection.h"
#include "platform/log.h"

namespace korvel {
namespace {

constexpr Seconds kResolverTimeOut = 2s;
// A resolver that fails at once is not asked again at once, which would flood it just when it is in trouble: the pause
// doubles from a second up to eight, so ten tries take at most about a minute and a quarter.
constexpr Seconds kFirstResolverPause = 1s, kLongestResolverPause = 8s;
// An address in a line of JSON.
constexpr std::size_t kResolverAnswerBytes = 64 << 10;
constexpr int kWebSwitchPort = -100;

class ServerConnectionTester {
public:
    // A refusal is no answer either: only the deadline ends the wait for that address.
    Task<AddressProviderCollection::Probe> TryConnect(std::string ip, int port) {
        using realtime::EventType;
        // A Connection event without success only records its refusal; _connected stays false, so
        // polling goes on.
        _client.AddEventListener(EventType::Connection, [this](const auto& event) {
            _connected = event.success;
            _refusal = event.refusal;
        });
        _client.AddEventListener(EventType::ConnectionLost, [this](const auto&) { _lostConnection = true; });
        _client.Connect({.host = ip, .port = port});

        // Events are handled only inside ProcessEvents, so the loop has to keep polling: every 250
        // ms for 3 s, about twelve rounds.
        for (const Seconds deadline = Time::Now() + _timeOut; Time::Now() < deadline; co_await Wait(kPollInterval)) {
            _client.ProcessEvents();
            if (_connected || _lostConnection) break;
        }
        co_return {.answered = _connected, .refusal = _refusal};
    }

private:
    static constexpr Seconds _timeOut = 3s;
    static constexpr Seconds kPollInterval = 250ms;

    bool _connected = false;
    bool _lostConnection = false;
    platform::Link::Refusal _refusal = platform::Link::Refusal::None;
    // Declared last, so it is destroyed first, while the flags that its listeners write to still
    // exist.
    realtime::Client _client{RealtimeConnection::instance->GetTransport()};
};

}  // namespace

// A failed download and a body that is not a Coordinator each use up one try. With TryCount 2
// there is a single pause, of one second, between the tries; none follows the last one, so giving
// up is not delayed further.
Task<std::optional<Coordinator>> WebProvider::Resolve() const {
    Seconds pause = kFirstResolverPause;
    for (int attempt = 1; attempt <= TryCount; ++attempt) {
        if (attempt > 1) {
            co_await Wait(pause);
            pause = std::min<Seconds>(2 * pause, kLongestResolverPause);
        }
        const auto response =
            co_await Download({.url = ResolverAddress, .timeOut = kResolverTimeOut, .maxBytes = kResolverAnswerBytes});
        if (!response.Ok()) continue;
        Log::Info("{}", response.body);
        if (auto coordinator = platform::TryFromJson<Coordinator>(response.body)) co_return coordinator;
        Log::Error("The resolver {} did not answer with an address", ResolverAddress);
    }
    co_return std::nullopt;
}

Task<std::optional<Coordinator>> BuildTimeAddressProvider::Resolve() const {
    co_return Coordinator{IP, Port};
}

Task<std::optional<Coordinator>> SolitaireModeProvider::Resolve() const {
    // The negative port is what makes the lookup return this address at once, since a web switch
    // cannot answer a realtime probe.
    co_return Coordinator{flagAddress, kWebSwitchPort};
}

Task<CoordinatorLookup> AddressProviderCollection::TryGetValidCoordinatorData(
    std::function<void(const IAddressProvider&)> onServerResolverChange) const {
    CoordinatorLookup lookup;
    try {
        // The list is copied because the loop suspends at each co_await: the shared pointers keep
        // the providers alive even if the collection is assigned anew meanwhile.
        for (const AddressProviders providers = _resolvers(); const auto& provider : providers) {
            Log::Info("Try Resolve for {}", provider->TypeName());
            if (onServerResolverChange) onServerResolverChange(*provider);
            const auto coordinator = co_await provider->Resolve();
            if (!coordinator) continue;
            if (coordinator->port < 0) co_return {.coordinator = coordinator};
            const Probe probe = co_await CheckRealtimeConnection(*coordinator);
            // A fresh result is returned, so refusals met at earlier providers are dropped once a
            // server answers.
            if (probe.answered) co_return {.coordinator = coordinator};
            // The latest refusal wins, and a plain time-out does not erase it. If the first host
            // refuses with Certificate and the second stays silent, the result names the first
            // host and Certificate.
            if (probe.refusal != platform::Link::Refusal::None) {
                lookup.refusal = probe.refusal;
                lookup.refusedHost = coordinator->ip;
            }
        }
    } catch (...) {
        // Refusals noted before the error are still returned, but the remaining providers are not
        // asked.
        ReportCurrentError("the coordinator lookup");
    }
    co_return lookup;
}

// An exception here, such as the one for an absent transport, counts as no answer, so the lookup
// carries on with the next provider instead of ending.
Task<AddressProviderCollection::Probe> AddressProviderCollection::CheckRealtimeConnection(Coordinator coordinator) {
    Probe probe;
    try {
        ServerConnectionTester tester;
        probe = co_await tester.TryConnect(coordinator.ip, coordinator.port);
        Log::Info("Probe of {}:{}: {}", coordinator.ip, coordinator.port, probe.answered);
    } catch (...) {
        ReportCurrentError("a connection probe");
    }
    co_return probe;
}

// The first preset for a location wins. The reference points into the collection's vector, so it
// must not be kept across a new assignment of the collection.
const ServerConnectionData& AddressProviderCollection::GetTestServerConnectionData(ServerLocation location) const {
    const auto preset = std::ranges::find(_testServerConnectionData, location, &ServerConnectionData::location);
    if (preset == _testServerConnectionData.end()) {
        throw std::out_of_range("No test server is set for the location " + platform::EnumName(location));
    }
    return *preset;
}

const AddressProviders& AddressProviderCollection::_resolvers() const {
    switch (serverType) {
        case ServerType::ProductionServer:
            return _productionServerResolvers_android;
        case ServerType::DevelopmentServer:
            return _testServerResolvers;
        case ServerType::LocalServer:
            return _localServerResolvers;
    }
    // Reached only by a value outside the enum; the switch has no default. During a lookup the
    // exception is caught there and ends it without a coordinator.
    throw std::logic_error("Unknown server type");
}

}  // namespace korvel
