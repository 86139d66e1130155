// Finding a server and connecting to it.
#include "core/analytics/analytics_manager.h"
#include "core/statics.h"
#include "net/active_scene.h"
#include "net/connection/address_providers.h"
#include "net/network_manager.h"
#include "net/ping/ping_monitor.h"
#include "platform/log.h"

namespace korvel {
namespace {

const std::string& ForServerSet(const std::string& production, const std::string& development,
                                const std::string& local) {
    switch (NetworkManager::GetServerType()) {
        case ServerType::ProductionServer:
            return production;
        case ServerType::DevelopmentServer:
            return development;
        case ServerType::LocalServer:
            return local;
    }
    throw std::logic_error("Unknown server type");
}

}  // namespace

ServerType NetworkManager::GetServerType() {
    return AddressProviderCollection::instance->serverType;
}

bool NetworkManager::IsTestSet() {
    return GetServerType() != ServerType::ProductionServer;
}

const std::string& NetworkManager::CoordinatorZoneName() {
    const ServerConfig& config = *ServerConfig::instance;
    return ForServerSet(config.coordinatorZone, config.testCoordinatorZone, config.localCoordinatorZone);
}

const std::string& NetworkManager::GameZoneName() {
    const ServerConfig& config = *ServerConfig::instance;
    return ForServerSet(config.gameZone, config.testGameZone, config.localGameZone);
}

TaskHandle NetworkManager::Enter(Phase phase, Task<> wait) {
    Log::Info("NetMan==> {} -> {}", platform::EnumName(_attempt->phase), platform::EnumName(phase));
    _attempt->StopAllTasks();
    _attempt->phase = phase;
    // Entered first, so that a wait which goes on at once to the next phase leaves that one in place.
    return _attempt->Run(std::move(wait));
}

// Every connection from scratch starts in the loading scene; any other scene takes over the one that is open.
void NetworkManager::RealtimeConnectionInitialize() {
    RealtimeConnection::instance->AddAllListener();
    const bool isLoading = IsActiveScene(SceneNames::Loading);
    // The loading scene may move on while a new login of its own is still at the coordinator, whose next steps only
    // that scene takes: the login starts over there.
    const bool isAtCoordinator = Client()->IsConnected() && Client()->CurrentZone() == CoordinatorZoneName();
    if (!isLoading && !isAtCoordinator && (Client()->IsConnected() || Client()->IsConnecting())) {
        _zoneStatus = ZoneStatus::Game;
        // The last scene took its retry dialog and its time-out with it.
        _isForceLogin = Client()->IsConnecting();
        if (_isForceLogin) {
            OnConnectionRetry();
        } else {
            Enter(Phase::Online);
        }
        return StartKeepAlive();
    }
    if (Statics->ForceSolitaireMode) return;
    if (!isLoading) return Scenes().Load(SceneNames::Loading);
    GetCoordinatorInfoFromWeb(ZoneStatus::Coordinator);
}

// No client is connected twice, so nothing of an old connection can reach a new one.
void NetworkManager::RenewClient() {
    DestroyRealtimeInstance();
    RealtimeConnection::instance->AddAllListener();
}

void NetworkManager::GetCoordinatorInfoFromWeb(ZoneStatus zone) {
    RenewClient();
    _attempt->_coordinatorInfoFromWeb = Enter(Phase::LookingUp, ConnectToServer(zone));
}

Task<> NetworkManager::ConnectToServer(ZoneStatus zone) {
    const auto [coordinator, refusal, refusedHost] =
        co_await AddressProviderCollection::instance->TryGetValidCoordinatorData(
            [this](const IAddressProvider& provider) { TryingAddressProvider(provider); });
    if (!coordinator) {
        // What the lookup met is the latest news of the network: a refusal before it is told only if it met one too.
        TakeRefusal(refusal, refusedHost);
        if (refusal != platform::Link::Refusal::None) tryConnectToServerCount = 0;
        co_return GiveUpConnecting();
    }
    if (coordinator->port <= 0) {
        TakeRefusal(platform::Link::Refusal::None, {});  // a lookup that names no server is no refusal
        co_return GiveUpConnecting();
    }

    Log::Info("Server Found:IP:{} Port:{}", coordinator->ip, coordinator->port);
    ServerConfig& config = *ServerConfig::instance;
    config.coordinatorIp = config.serverIp = coordinator->ip;
    config.coordinatorPort = config.serverPort = coordinator->port;
    ConnectToServer(config.serverIp, config.serverPort,
                    zone == ZoneStatus::Game ? GameZoneName() : CoordinatorZoneName());
}

void NetworkManager::ConnectToServer(const std::string& ip, int port, const std::string& zone) {
    Log::Info("NetMan==> Ip: {} port: {} zone: {}", ip, port, zone);
    Enter(Phase::Connecting);
    _attempt->host = ip;
    _zoneStatus = zone == CoordinatorZoneName() ? ZoneStatus::Coordinator : ZoneStatus::Game;
    Log::Info("Zone Status: {}, Host: {}, Port: {}, Server Connection Status: {}",
              _zoneStatus == ZoneStatus::Game ? "Game" : "Coordinator", ip, port,
              RealtimeConnection::instance->IsConnected());
    if (auto* client = Client()) {
        client->SetErrorMessage(kBannedErrorCode, "{0}");  // Its text is a record, and must arrive unchanged.
        client->Connect({.host = ip, .port = port, .zone = zone, .debug = true});
    }
    if (_zoneStatus == ZoneStatus::Coordinator) {
        AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::ConnectionRequestSent);
        ChangeLoadingProgress(0.1f);
    }
}

void NetworkManager::ConnectToGameServer() {
    RenewClient();
    ConnectToServer(ServerConfig::instance->coordinatorIp, ServerConfig::instance->coordinatorPort, GameZoneName());
}

void NetworkManager::OnConnection(bool success, platform::Link::Refusal refusal) {
    Log::Info("NetMan==> NetworkManager: OnConnection success {}", success);
    // Either way the next phase is entered, which ends a resume that is still awaited: it has been overtaken.
    ConnectionAttemptEnded();
    TakeRefusal(refusal, _attempt->host);
    // A refused server may be one that restarts, or a network that signs its users in: it is tried again as any
    // failure is, and named only if the tries end in the same refusal.
    success ? SendLoginRequest(_zoneStatus) : OnConnectionFailed();
    PingMonitor::ForceUpdate();
}

void NetworkManager::TakeRefusal(platform::Link::Refusal refusal, const std::string& host) {
    _lastRefusal = refusal;
    if (refusal == platform::Link::Refusal::None) return;
    Log::Warning("The connection to {} was refused: {}", host,
                 refusal == platform::Link::Refusal::Certificate ? "its certificate" : "the handshake");
    _refusedHost = host;
}

NetworkManager::ConnectionProblem NetworkManager::LastRefusal() const {
    switch (_lastRefusal) {
        case platform::Link::Refusal::Certificate:
            return ConnectionProblem::CertificateRefused;
        case platform::Link::Refusal::Handshake:
            return ConnectionProblem::HandshakeRefused;
        case platform::Link::Refusal::None:
            break;
    }
    return ConnectionProblem::NoConnection;
}

}  // namespace korvel
