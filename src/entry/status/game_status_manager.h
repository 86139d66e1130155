// The dialogs about the connection, of which one shows at a time. NetworkManager decides which, and raises it.
#pragma once

#include "engine/task.h"
#include "engine/widgets.h"
#include "net/network_manager.h"

namespace korvel {

class GameStatusManager : public Controller<GameStatusManager> {
public:
    void Show(NetworkManager::GameStatus status);
    void OpenRetryToConnect();
    void HideRetryToConnect();
    void OpenConnectionLost(bool kicked);
    void HideConnectionLost();
    // The table that the player wanted to return to is gone.
    void OpenNotFoundGame();
    void EnableBackground(bool enable) { Background->SetActive(enable); }

private:
    void Awake() override;

    void Open(Ref<Node> dialog);
    void Close();
    Task<> AnimateDots();

    void OnBtnConnectAgain_Click();
    void OnBtnExitGame_Click();
    void OnBtnNoComeBackToGame_Click();

    Ref<Node> Background = Find("statusBackground");
    Ref<Node> RetryToConnect = Find("retryToConnect");
    Ref<Node> ConnectionLost = Find("connectionLost");
    Ref<Node> IncompleteGame = Find("incompleteGame");
    Text TxtDot = Find("retryDots");
    Text TxtDisconnect = Find("disconnectedText");
    Text TxtKicked = Find("kickedText");
    Text TxtRefused = Find("refusedText");
    Text TxtLostTitle = ConnectionLost->Find("title");
    Ref<Node> NetworkEmblem = ConnectionLost->Find("networkEmblem");
    Ref<Node> RefusalEmblem = ConnectionLost->Find("refusalEmblem");

    Ref<Node> _shown;
    // What the retry dialog covers, and shows again when it closes.
    Ref<Node> _beneath;
    TaskHandle _dots;
};

}  // namespace korvel
