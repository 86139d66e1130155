// One seat on the screen (SeatPanel.qml): who sits there, the turn ring, the crown, and what the seat bids and says.
#pragma once

#include "engine/widgets.h"
#include "table/model/seats.h"

namespace korvel {

struct LeagueItem;

// Slides a panel in from beyond the edge; its QML says from where.
void EnterToScene(Node& panel);

std::string BotName();
// The seat's name, with the word for a bot in the player's language.
std::string DisplayName(const PlayerDataInGamePlay& player);

class PlayerPanel : public Component {
public:
    void SetPlayerInfo(const PlayerDataInGamePlay& player);
    void SetPlayerPanelSetting(const LeagueItem& league);
    void SetAsBot();
    void SetAsHakem(bool isHakem);
    void SetShaded(bool shaded);

    // The ring runs after a short pause and then hides. Without `from` it starts where it stands.
    void SetPlayerTurnTimer(Seconds turnTime, float from, float to, std::function<void()> onTimeout = {});
    void SetPlayerTurnTimer(Seconds turnTime, float to) { SetPlayerTurnTimer(turnTime, _ring.Fill(), to); }
    void ResetPlayerTurn(float fill, bool shown);
    // Beside the ring, until that is reset.
    void ShowSecondsLeft(Seconds left);
    // A whole turn that nobody reports on: the ring and the seconds run down by themselves.
    void CountDown(Seconds turnTime, std::function<void()> onTimeout = {});

    // The bid bubble
    void OpenScorePanel();
    void CloseScorePanel(Seconds delay);
    void UpdateScorePanel(const std::string& bid);
    void InActiveScorePanel();
    void SetBidLeading(bool leading) { _bubble->Set("leading", leading); }

    // A new message or emoji takes the place of the one that shows. An unknown emoji shows nothing.
    void ShowPlayerMessage(std::string text, Seconds duration);
    void ShowEmoji(int emojiId);

    // Its property `gift` names the sprite of the last gift received.
    const Button& GiftButton() const { return _gift; }
    void SetGiftButtonActive(bool active) { _gift->SetActive(active); }

private:
    void SetDetailsShown(bool id, bool coins);
    Task<> RunTimer(Seconds turnTime, float to, std::function<void()> onTimeout);
    Tween MoveBubble(float openness, Seconds delay);
    Task<> ShowMessage(std::string text, Seconds duration);
    Task<> PlayEmoji();

    Text _name = Find("name"), _id = Find("id"), _coins = Find("coins"), _level = Find("level");
    Image _avatar = Find("avatar"), _ring = Find("turnRing"), _emoji = Find("emoji");
    Ref<Node> _crown = Find("crown"), _vipBadge = Find("vip"), _bubble = Find("bidBubble");
    Text _bid = Find("bid"), _message = Find("message");
    Button _gift = Find("gift");

    TaskHandle _timer, _messageRoutine, _emojiRoutine;
    Tween _ringMove, _secondsMove, _bubbleMove;
};

}  // namespace korvel
