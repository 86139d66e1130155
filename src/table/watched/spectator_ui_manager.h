// The screen of the watched table: the same seats, boxes and dialogs, with no control that would play.
#pragma once

#include <functional>

#include "realtime/room.h"
#include "table/messages/message_receiver.h"
#include "table/screen/table_screen.h"

namespace korvel {

// The people in a watchers' room. The server's own users are named by numbers below those of any account.
int CountWatchers(const realtime::Room& room);

class SpectatorUiManager final : public TableScreen {
public:
    // Once the table's data has come.
    void ShowTable();
    void UpdateGameInfoLine();

    void SetGroundBgBasedOnLeague() override;
    void SetPlayersInfo() override;
    void EnterTarvoPanelToScreen() override;
    void OnReceiveScore(int score, PlayerType seat) override;
    void SetTarvoImage(Suit suit) override;
    void ShowMessage(const TableMessage& message) { _messages->Show(message); }
    void EndGame(const MatchResult& result) override;

    // The watchers' chat is another floor's: app/ hands in what closes it, which answers whether it was open.
    void SetChatCloser(std::function<bool()> closeIfOpen) { _closeChat = std::move(closeIfOpen); }

private:
    void Awake() override;
    void Start() override;
    void UpdateSpectatorsCount();
    Task<> ActivateAddFriendButtons();

    void OnBackKey() override;
    void OnBtnLeaveGame_Click() override { OpenLeaveDialog("leave_watching"); }

    Ref<MessageReceiver> _messages = Find("chat")->Attach<MessageReceiver>(_playerPanels);
    std::function<bool()> _closeChat;
    bool _isInviteButtonHasBeenActive = false;
};

}  // namespace korvel
