// The dialogs about the connection, of which at most one shows. NetworkManager decides which.
#pragma once

#include "engine/task.h"
#include "engine/widgets.h"

namespace korvel {

class GameStatusManager : public Controller<GameStatusManager> {
public:
    void OpenRetryToConnect();
    void HideRetryToConnect();
    void OpenConnectionLost(bool kicked);
    // The table that the player wanted to return to is gone.
    void OpenNotFoundGame();
    void EnableBackground(bool enable) { _background->SetActive(enable); }

private:
    void Awake() override;

    void Open(Ref<Node> dialog);
    void Close();
    Task<> AnimateDots();

    void OnBtnConnectAgain_Click();
    void OnBtnExitGame_Click();
    void OnBtnNoComeBackToGame_Click();

    Ref<Node> _background = Find("statusBackground");
    Ref<Node> _retryToConnect = Find("retryToConnect");
    Ref<Node> _connectionLost = Find("connectionLost");
    Ref<Node> _incompleteGame = Find("incompleteGame");
    Text _txtDot = Find("retryDots");
    Text _txtDisconnect = Find("disconnectedText");
    Text _txtKicked = Find("kickedText");

    Ref<Node> _shown;
    TaskHandle _dots;
};

}  // namespace korvel
