#include "entry/status/game_status_manager.h"

#include <utility>

#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "engine/application.h"
#include "entry/status/refusal.h"
#include "net/active_scene.h"
#include "net/network_manager.h"
#include "net/ping/ping_monitor.h"

namespace korvel {

void GameStatusManager::Awake() {
    Button(Find("connectAgain")).OnClick(*this, &GameStatusManager::OnBtnConnectAgain_Click);
    Button(Find("exitGame")).OnClick(*this, &GameStatusManager::OnBtnExitGame_Click);
    Button(Find("notFoundToMenu")).OnClick(*this, &GameStatusManager::OnBtnNoComeBackToGame_Click);
}

void GameStatusManager::Show(NetworkManager::GameStatus status) {
    switch (status) {
        using enum NetworkManager::GameStatus;
        case Retrying:
            return OpenRetryToConnect();
        case Restored:
            return HideRetryToConnect();
        case Lost:
            return OpenConnectionLost(false);
        case Kicked:
            return OpenConnectionLost(true);
        case GameNotFound:
            return OpenNotFoundGame();
    }
}

void GameStatusManager::OpenRetryToConnect() {
    if (_shown == RetryToConnect) return;
    // No reconnection brings back a table that the server no longer has, so the player still has to hear of it.
    const Ref<Node> gone = _shown == IncompleteGame ? IncompleteGame : nullptr;
    // The VIP dialog, which lies above the entry, closes itself on GameStatusChanged(Retrying).
    Open(RetryToConnect);
    _beneath = gone;
    _dots = Run(AnimateDots());
}

void GameStatusManager::HideRetryToConnect() {
    if (_shown && _shown != RetryToConnect) return;
    const Ref<Node> beneath = std::exchange(_beneath, nullptr);
    Close();
    if (beneath) Open(beneath);
}

// A server that refused the last connection is named, as the loading scene names it: the network did not fail.
void GameStatusManager::OpenConnectionLost(bool kicked) {
    const auto network = NetworkManager::Instance();
    const bool isRefused = !kicked && network && NameRefusal(network->LastRefusal(), TxtLostTitle, TxtRefused);
    if (!isRefused) TxtLostTitle.SetLocalized(LocalizeTableName::game_status, "lost_title");
    TxtKicked->SetActive(kicked);
    TxtDisconnect->SetActive(!kicked && !isRefused);
    TxtRefused->SetActive(isRefused);
    NetworkEmblem->SetActive(!isRefused);
    RefusalEmblem->SetActive(isRefused);
    Open(ConnectionLost);
}

void GameStatusManager::HideConnectionLost() {
    if (_shown == ConnectionLost) Close();
}

void GameStatusManager::OpenNotFoundGame() {
    Open(IncompleteGame);
}

// All three are modal: behind them nothing works, so the back key must not leave the player there.
void GameStatusManager::Open(Ref<Node> dialog) {
    Close();
    WaitingPanel::DisplayWaitingDialog(false);
    EnableBackground(true);
    _shown = dialog;
    CustomSceneManager::OpenMainDialog(dialog);
}

void GameStatusManager::Close() {
    _beneath = nullptr;
    _dots.Stop();
    EnableBackground(false);
    PingMonitor::ForceUpdate();
    if (std::exchange(_shown, nullptr)) CustomSceneManager::BackMainDialog();
}

Task<> GameStatusManager::AnimateDots() {
    TxtDot.SetText("");
    co_await Wait(0.25s);
    for (std::size_t count = 0;; count = (count + 1) % 4) {
        TxtDot.SetText(std::string(count, '.'));
        co_await Wait(0.5s);
    }
}

void GameStatusManager::OnBtnConnectAgain_Click() {
    HideConnectionLost();
    if (IsActiveScene(SceneNames::Loading)) {
        NetworkManager::Instance()->TryToConnectAgain();
    } else {
        OpenRetryToConnect();
        NetworkManager::Instance()->ForceToConnectAndLogin();
    }
}

void GameStatusManager::OnBtnExitGame_Click() {
    if (!IsTableSceneActive()) return Quit();
    HideConnectionLost();
    EnableBackground(true);  // The dead table shows for another second.
    NetworkManager::Instance()->DestroyRealtimeInstance();
    CustomSceneManager::OpenScene(SceneNames::Loading);
}

void GameStatusManager::OnBtnNoComeBackToGame_Click() {
    Close();
    CustomSceneManager::Flush();
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
}

}  // namespace korvel
