// The screen of the live table, reached through `OpenTable->UiManager`: it adds the player's own controls. What the
// player does with them it raises as an event, and the table controller decides what goes to the server.
#pragma once

#include "table/screen/bidding/score_reading_dialog_controller.h"
#include "table/screen/table_screen.h"

namespace korvel {

class DiscardControls;

class UiManager : public TableScreen {
public:
    UiManager();

    void SetGroundBgBasedOnLeague() override;
    void SetPlayersInfo() override;
    void EnterTarvoPanelToScreen() override;
    void ActiveMessegingButtons();

    void SetScoreReadingPlayerTurn(PlayerType seat, int forceTimeout) override;
    void ShowBidDialog(int maxScore, int forceTimeout, bool passIsAllowed);
    void OnReceiveScore(int score, PlayerType seat) override;
    void SetHakemImage(PlayerType hakem) override;

    // The finger waits for `mayDrag`, since the ground cards take a while to reach the hand.
    void OnStartHakemCardBacking(PlayerType hakem, int forceTimeout, std::function<bool()> mayDrag);
    void SetFinishHakemCardBackingButton(bool isActive);
    void SetHakemCardBackingFingerTutorialActive(bool isActive);
    void StopForceHakemCardBacking();

    void SetTarvoImage(Suit suit) override;
    void SetTurnImage(PlayerType seat) override;
    void SetShadow(PlayerType seat) override;

    void ResetGroundUi() override;
    void EndGame(const MatchResult& result) override;

    const Ref<ScoreReadingDialogController> scoreReadingDialog;  // Raises BidChosen.
    Event<> DiscardsFinished;                                    // By the local hakem's finish button.
    Event<> DiscardTimeUp;                                       // The local hakem's time.

private:
    void Awake() override;
    void Start() override;

    void AttachChat();
    void UncoverForOwnTurn();
    void SetExtraFeaturesStatus();
    void ActivateAddFriendButtons();
    void _finishHakemCardBacking();

    void OnBtnLeaveGame_Click() override;
    void OnBtnMainMenuEndDialog_Click() override;

    Ref<DiscardControls> _discard;
    Ref<Node> _go_BtnMessageTop = Find("messageButton");
    Ref<Node> _go_BtnMessageTopEmo = Find("emojiButton");
    Suit _tarvo = Suit::NONE;
    bool _isInviteButtonHasBeenActive = false;
};

}  // namespace korvel
