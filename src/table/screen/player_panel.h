// One seat on the screen (SeatPanel.qml): who sits there, the turn ring, the crown, and what the seat bids and says.
#pragma once

#include "core/match/seats.h"
#include "engine/widgets.h"

namespace korvel {

struct LeagueItem;

// Slides a panel in from beyond the edge; its QML says from where.
void EnterToScene(Node& panel);

// The seat's name, with the word for a bot in the player's language.
std::string DisplayName(const PlayerDataInGamePlay& player);

class PlayerPanel : public Component {
public:
    void SetPlayerInfo(const PlayerDataInGamePlay& player);
    void ShowCoins(const PlayerDataInGamePlay& player);
    void SetPlayerPanelSetting(const LeagueItem& league);
    // Keeps the face that the server gave the bot, which the score sheet and the end dialog show too.
    void SetAsBot();
    void SetAsHakem(bool isHakem);
    void SetShaded(bool shaded);

    // The ring runs after a short pause and then hides. Without `fromValue` it starts where it stands.
    void SetPlayerTurnTimer(Seconds turnTime, float fromValue, float toValue,
                            std::function<void()> timeoutCallback = {});
    void SetPlayerTurnTimer(Seconds turnTime, float toValue) {
        SetPlayerTurnTimer(turnTime, _imgTurnImage.Fill(), toValue);
    }
    void ResetPlayerTurn(float endValue, bool defaultActivity);
    // Beside the ring, until that is reset.
    void ShowSecondsLeft(Seconds left);
    // A whole turn that nobody reports on: the ring and the seconds run down by themselves.
    void CountDown(Seconds turnTime, std::function<void()> timeoutCallback = {});

    // The bid bubble
    void OpneScorePanel();
    void CloseScorePanel(Seconds delay);
    void UpdateScorePanel(const std::string& score, Ease ease = Ease::InOutElastic);
    void InActiveScorePanel();
    void SetBidLeading(bool leading) { _scorePanel->Set("leading", leading); }

    // A new message or emoji takes the place of the one that shows. An unknown emoji shows nothing.
    void ShowPlayerMessageDialog(std::string text, Seconds duration);
    void ShowEmoji(int emojiId);

    // Its property `gift` names the sprite of the last gift received.
    const Button& GiftButton() const { return _btnGift; }
    void SetGiftButtonActive(bool active) { _btnGift->SetActive(active); }
    const Button& AddFriendButton() const { return _btnAddFriend; }
    void SetAddFriendButtonActive(bool active) { _btnAddFriend->SetActive(active); }

private:
    void setPlayerPanelSetting(bool idPanelIsActive, bool coinPanelIsActive);
    Task<> RunTimer(Seconds turnTime, float toValue, std::function<void()> timeoutCallback);
    Tween MoveBubble(float openness);
    Task<> ShowPlayerMessage(std::string text, Seconds duration);
    Task<> PlayEmoji();

    Text _txtName = Find("name"), _txtId = Find("id"), _txtCoin = Find("coins"), _txtLevel = Find("level");
    Image _avatarImage = Find("avatar"), _imgTurnImage = Find("turnRing"), _imgEmojiMessage = Find("emoji");
    Ref<Node> _kingCrown = Find("crown"), _vipBadge = Find("vip"), _scorePanel = Find("bidBubble");
    Text _txtPlayerScore = Find("bid"), _txtChatMesaage = Find("message");
    Button _btnGift = Find("gift"), _btnAddFriend = Find("addFriend");

    TaskHandle _timer, _closing, _messageRoutine, _emojiRoutine;
    Tween _turnFiller, _secondsMove, _scorePanelMove;
};

}  // namespace korvel
