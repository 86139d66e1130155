// Keeping the connection alive, and what follows when it fails, breaks or is lost.
#include <algorithm>
#include <utility>

#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/download.h"
#include "net/active_scene.h"
#include "net/commands.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"
#include "net/ping/ping_monitor.h"
#include "platform/log.h"

namespace korvel {
namespace {

using realtime::DisconnectReason;

// A login without the interval reads as 0, which would send a request in every frame.
constexpr Seconds kShortestKeepAliveInterval = 1s;
constexpr Seconds kInternetCheckTimeOut = 30s;
// Only the status is read. Whatever answers there may be no server of ours, so little more is taken.
constexpr std::size_t kInternetCheckBytes = 64 << 10;
constexpr Seconds kAnswerTimeOut = 20s;
constexpr Seconds kBackToGameDelay = 1.5s;

}  // namespace

void NetworkManager::OpenRetryDialog() {
    GameStatusChanged(GameStatus::Retrying);
}

void NetworkManager::HideRetryDialog() {
    GameStatusChanged(GameStatus::Restored);
}

void NetworkManager::OpenLostDialog(bool kicked) {
    GameStatusChanged(kicked ? GameStatus::Kicked : GameStatus::Lost);
}

// The loading scene cannot be opened over itself, so there the player is asked instead.
void NetworkManager::ReturnToLoading() {
    if (IsActiveScene(SceneNames::Loading)) return OpenLostDialog();
    CustomSceneManager::OpenScene(SceneNames::Loading);
}

void NetworkManager::StartKeepAlive() {
    if (!_sendEmptyRequest.IsRunning()) _sendEmptyRequest = Run(SendEmptyRequest());
}

Task<> NetworkManager::SendEmptyRequest() {
    while (true) {
        SendNoneFunctionalRequest();
        co_await Wait(std::max(Statics->SendEmptyRequestTime, kShortestKeepAliveInterval));
    }
}

// Past SendRequest, so that it does not fill the log.
void NetworkManager::SendNoneFunctionalRequest() {
    if (auto* client = Client()) client->SendExtension("noneFunctionalRequest");
}

// A table is worth more attempts than two.
void NetworkManager::OnConnectionFailed() {
    if (tryConnectToServerCount++ > 0 && !IsTableSceneActive()) {
        tryConnectToServerCount = 0;
        return GiveUpConnecting();
    }
    if (_zoneStatus == ZoneStatus::Coordinator) CoordinatorAttemptFailed();
    Enter(Phase::CheckingInternet, RetryIfOnline());
}

Task<bool> NetworkManager::CheckInternetConnection() {
    const auto response = co_await Download({.url = Statics->DomainToCheckInternetConnection,
                                             .timeOut = kInternetCheckTimeOut,
                                             .maxBytes = kInternetCheckBytes});
    co_return response.Ok();
}

Task<> NetworkManager::RetryIfOnline() {
    const bool isLoading = IsActiveScene(SceneNames::Loading);
    if (co_await CheckInternetConnection()) {
        co_return GetCoordinatorInfoFromWeb(isLoading ? ZoneStatus::Coordinator : ZoneStatus::Game);
    }
    tryConnectToServerCount = 0;
    TakeRefusal(platform::Link::Refusal::None, {});  // the network itself is down
    if (isLoading || IsActiveScene(SceneNames::GamePlay)) co_return GiveUpConnecting();
    DestroyRealtimeInstance();
    ReturnToLoading();
}

void NetworkManager::AwaitAnswer() {
    Enter(Phase::AwaitingAnswer, Deadline(kAnswerTimeOut));
}

Task<> NetworkManager::Deadline(Seconds timeOut) {
    co_await Wait(timeOut);
    GiveUpConnecting();
}

void NetworkManager::GiveUpConnecting(ConnectionProblem problem) {
    DestroyRealtimeInstance();
    HideRetryDialog();
    if (problem == ConnectionProblem::NoConnection) problem = LastRefusal();
    IsActiveScene(SceneNames::Loading) ? DetectConnectionProblem(problem) : OpenLostDialog();
}

void NetworkManager::OnConnectionLost(DisconnectReason reason) {
    Log::Info("NetMan==> OnConnectionLost: {}", NameOf(reason));
    // The server's time to resume may have run out while its tries were refused; any other loss is told as itself.
    if (const realtime::Client* client = Client()) TakeRefusal(client->RetryRefusal(), client->Host());
    // A link that breaks after the coordinator's login is resumed, so a session that ends while "$getServer" waits was
    // ended by the coordinator: it does not take this version's pass, and asked again would end it again.
    if (_zoneStatus == ZoneStatus::Coordinator && _attempt->isServerAsked && _attempt->phase != Phase::Resuming &&
        reason != DisconnectReason::Manual) {
        Log::Warning("The coordinator ended the session while it was asked for a server");
        return GiveUpConnecting(ConnectionProblem::ServerRefused);
    }
    const bool wasAskedFor = _attempt->isForceDisconnect;
    DestroyRealtimeInstance();
    if (reason != DisconnectReason::Manual || wasAskedFor) {
        DecideWhatShouldHappen(reason);
    } else {
        Statics->FriendRoom = nullptr;
        ReturnToLoading();
    }
    PingMonitor::ForceUpdate();
}

void NetworkManager::DecideWhatShouldHappen(DisconnectReason reason) {
    Statics->FriendRoom = nullptr;
    if (IsActiveScene(SceneNames::GamePlay) || IsActiveScene(SceneNames::Loading)) {
        return OpenLostDialog(reason == DisconnectReason::Kick);
    }
    if (_wasInOnPause) return ReturnToLoading();
    if (IsActiveScene(SceneNames::FriendGame)) return OpenLostDialog();

    Statics->ChatRoom = nullptr;
    ConnectionLostInMenus();
    OpenRetryDialog();
    ForceToConnectAndLogin();
}

void NetworkManager::OnConnectionRetry() {
    OpenRetryDialog();
    // A second retry while one runs starts the wait again, but keeps what the first one cut.
    if (!_attempt->_waitForConnectionResumed.IsRunning()) _attempt->cutIn = _attempt->phase;
    _attempt->_waitForConnectionResumed = Enter(Phase::Resuming, WaitForConnectionResumed());
}

Task<> NetworkManager::WaitForConnectionResumed() {
    co_await Wait(Statics->TimeoutRetryToConnect);
    StopEverythingAndShowDisconnectDialog();
}

void NetworkManager::OnConnectionResumed() {
    const Phase cutIn = _attempt->cutIn;
    // The answer that was awaited has gone with the cut.
    if (cutIn == Phase::AwaitingAnswer || cutIn == Phase::ReturningToGame) return ForceToConnectAndLogin();
    Enter(cutIn == Phase::Deciding ? cutIn : Phase::Online);
    HideRetryDialog();
    TakeFriendRoomFromResumedSession();
    if (std::exchange(*walletChangeSent, false) || *walletAsked) SendRequest(CmdGetPlayerCoin);
    Reconnected(Reconnection::Resumed);
}

void NetworkManager::StopEverythingAndShowDisconnectDialog() {
    // The tries to resume may have met a server that refused them, which the dialog then names.
    if (const realtime::Client* client = Client()) TakeRefusal(client->RetryRefusal(), client->Host());
    DestroyRealtimeInstance();
    DecideWhatShouldHappen(DisconnectReason::Unknown);
    ConnectionGivenUp();
}

void NetworkManager::ForceToConnectAndLogin() {
    _isForceLogin = true;
    if (IsActiveScene(SceneNames::Loading)) {
        HideRetryDialog();  // The scene shows its own progress, and may have a question for the player.
        return GetCoordinatorInfoFromWeb(ZoneStatus::Coordinator);
    }
    RenewClient();
    ConnectToServer(ServerConfig::instance->coordinatorIp, Statics->ActiveServerPort, Statics->ActiveServerGameZone);
}

// At a live table the retry dialog stays until the table has caught up.
void NetworkManager::FinishForcedLogin() {
    Reconnected(Reconnection::LoggedInAgain);
    // A live table that heard it is on its way back, and ends the dialog itself once it has caught up.
    if (_attempt->phase != Phase::ReturningToGame) HideRetryDialog();
}

void NetworkManager::GoBackToGame() {
    Enter(Phase::ReturningToGame, BackToGameAfterLogin());
}

Task<> NetworkManager::BackToGameAfterLogin() {
    co_await WaitRealTime(kBackToGameDelay);
    SendBackToGame();
    co_await Deadline(kAnswerTimeOut);
}

void NetworkManager::SendBackToGame() {
    SendRequest(CmdBackToGame);
}

void NetworkManager::OnBackToGame(const DataObject&) {
    if (_attempt->phase == Phase::ReturningToGame) Enter(Phase::Online);
}

void NetworkManager::TryToConnectAgain() {
    Log::Info("TryToConnectAgain");
    _listenerDictionary.clear();
    GetCoordinatorInfoFromWeb(ZoneStatus::Coordinator);
}

void NetworkManager::DisconnectRealtime() {
    _attempt->isForceDisconnect = true;
    RealtimeConnection::instance->DisconnectRealtime();
}

void NetworkManager::DestroyConnection() {
    Log::Info("NetMan==> DestroyConnection ");
    DestroyRealtimeInstance();
}

void NetworkManager::DestroyRealtimeInstance() {
    Log::Info("NetMan==> {} -> a new attempt", platform::EnumName(_attempt->phase));
    _attempt = std::make_unique<Attempt>();
    RealtimeConnection::instance->Destroy();
}

void NetworkManager::TestKillConnection() {
    if (auto* client = Client()) client->KillConnection();
}

void NetworkManager::OnApplicationPause(bool paused) {
    _forgetPause.Stop();
    if (paused) {
        _wasInOnPause = true;
        return;
    }
    // The client learns what became of its connection only when it is pumped again.
    _forgetPause = RunAfter(2 * Time::kFixedStep, [this] {
        if (RealtimeConnection::instance->IsConnected()) _wasInOnPause = false;
    });
}

void NetworkManager::OnApplicationQuit() {
    DestroyRealtimeInstance();
}

}  // namespace korvel
