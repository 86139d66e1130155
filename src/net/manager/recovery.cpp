// Keeping the connection alive, and what follows when it fails, breaks or is lost.
#include <algorithm>

#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/download.h"
#include "entry/status/game_status_manager.h"
#include "net/active_scene.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"
#include "net/ping/ping_monitor.h"
#include "platform/log.h"
#include "table/live/game_manager.h"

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

void OpenRetryDialog() {
    if (const auto status = GameStatusManager::Instance()) status->OpenRetryToConnect();
}

void HideRetryDialog() {
    if (const auto status = GameStatusManager::Instance()) status->HideRetryToConnect();
}

void OpenLostDialog(bool kicked = false) {
    if (const auto status = GameStatusManager::Instance()) status->OpenConnectionLost(kicked);
}

// The loading scene cannot be opened over itself, so there the player is asked instead.
void ReturnToLoading() {
    if (IsActiveScene(SceneNames::Loading)) return OpenLostDialog();
    CustomSceneManager::OpenScene(SceneNames::Loading);
}

}  // namespace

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
    _coordinatorInfoFromWeb = Run(RetryIfOnline());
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
    if (isLoading || IsActiveScene(SceneNames::GamePlay)) co_return GiveUpConnecting();
    DestroyRealtimeInstance();
    ReturnToLoading();
}

// No step of a login is sent twice, so on a connection that looks well a lost answer would be awaited for ever.
void NetworkManager::AwaitAnswer() {
    _answerDeadline.Stop();
    _answerDeadline = RunAfter(kAnswerTimeOut, [this] { GiveUpConnecting(); });
}

void NetworkManager::GiveUpConnecting() {
    DestroyRealtimeInstance();
    HideRetryDialog();
    IsActiveScene(SceneNames::Loading) ? DetectConnectionProblem() : OpenLostDialog();
}

void NetworkManager::OnConnectionLost(DisconnectReason reason) {
    Log::Info("NetMan==> OnConnectionLost: {}", NameOf(reason));
    const bool wasAskedFor = std::exchange(isForceDisconnect, false);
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

    // TODO(social): tell the scene's chat rooms that the user has left, and forget Statics->ChatRoom
    OpenRetryDialog();
    ForceToConnectAndLogin();
}

void NetworkManager::OnConnectionRetry() {
    OpenRetryDialog();
    _waitForConnectionResumed.Stop();
    _waitForConnectionResumed = Run(WaitForConnectionResumed());
}

Task<> NetworkManager::WaitForConnectionResumed() {
    co_await Wait(Statics->TimeoutRetryToConnect);
    StopEverythingAndShowDisconnectDialog();
}

void NetworkManager::OnConnectionResumed() {
    _waitForConnectionResumed.Stop();
    // The answer that a login was waiting for has gone with the cut.
    if (_answerDeadline.IsRunning()) return ForceToConnectAndLogin();
    HideRetryDialog();
    Reconnected();
    if (Statics->GameManager) Statics->GameManager->ComeBackToGame({}, true);
}

void NetworkManager::StopEverythingAndShowDisconnectDialog() {
    DestroyRealtimeInstance();
    DecideWhatShouldHappen(DisconnectReason::Unknown);
    if (Statics->GameManager) Statics->GameManager->StopAllGameManagerCoroutines();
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
    Reconnected();
    if (!Statics->GameManager) return HideRetryDialog();
    _backToGame = Run(GoBackToGame());
}

Task<> NetworkManager::GoBackToGame() {
    co_await WaitRealTime(kBackToGameDelay);
    AwaitAnswer();
    SendBackToGame();
}

void NetworkManager::OnBackToGame(const DataObject&) {
    _answerDeadline.Stop();
}

void NetworkManager::TryToConnectAgain() {
    Log::Info("TryToConnectAgain");
    _listenerDictionary.clear();
    GetCoordinatorInfoFromWeb(ZoneStatus::Coordinator);
}

void NetworkManager::DisconnectRealtime() {
    isForceDisconnect = true;
    RealtimeConnection::instance->DisconnectRealtime();
}

void NetworkManager::DestroyConnection() {
    Log::Info("NetMan==> DestroyConnection ");
    DestroyRealtimeInstance();
}

// Whatever still waits on behalf of this connection ends with it, or it would strike the next one.
void NetworkManager::DestroyRealtimeInstance() {
    for (const TaskHandle& wait : {_coordinatorInfoFromWeb, _answerDeadline, _waitForConnectionResumed, _backToGame})
        wait.Stop();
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
