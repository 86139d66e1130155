/*
 * Lets the local player bid within a time limit and passes the choice on through BidChosen. The
 * panel is built on first opening and from then on only hidden and shown. The marks of earlier
 * bids live in _owners, apart from the panel, so they can be set before it exists. A click and the
 * end of the countdown both close the dialog through HideDialog.
 */
#include "table/screen/bidding/score_reading_dialog_controller.h"

#include "table/screen/time_bar.h"

namespace korvel {

using ButtonType = ScoreReadingButton::ScoreButtonType;

ScoreReadingButtonPanel& ScoreReadingDialogController::GetButtonPanel() {
    if (_panel) return *_panel;
    _panel = node().Spawn("table/screen/bidding/BiddingDialog.qml")->Attach<ScoreReadingButtonPanel>();
    for (const auto& button : _panel->buttonsList) {
        // Subscribed only while building, because the panel is kept; doing it at each opening
        // would report one click several times.
        button->Chosen.Add(*this, [this, score = button->Score()] { OnClickScoreButton(score); });
    }
    // Shows the marks that were set before the panel existed.
    ShowOwners();
    return *_panel;
}

void ScoreReadingDialogController::OnClickScoreButton(int SelectedScore) {
    BidChosen(SelectedScore);
    HideDialog();
}

void ScoreReadingDialogController::ShowDialog(int MaxScoreSeted, int forceTimeout, bool passButtonIsActive) {
    const ScoreReadingButtonPanel& panel = GetButtonPanel();
    for (const auto& button : panel.buttonsList) {
        // After a bid of 120 the buttons from 125 up are active. The korvel button is left as it
        // is.
        if (button->ButtonType() == ButtonType::Score) button->SetButtonActive(button->Score() > MaxScoreSeted);
        if (button->ButtonType() == ButtonType::Pass) button->SetButtonActive(passButtonIsActive);
    }
    panel.node().SetActive(true);
    // The countdown of an earlier opening would otherwise close the dialog before its new time is
    // up.
    _countdown.Stop();
    _countdown = Run(co_ImageFiller(Seconds(forceTimeout), panel.timerImage, [this] { HideDialog(); }));
}

void ScoreReadingDialogController::HideDialog() {
    _countdown.Stop();
    // There is no panel if the dialog has never been opened.
    if (_panel) _panel->node().SetActive(false);
}

void ScoreReadingDialogController::SetScoreOwner(int score, PlayerType reader) {
    // One reader is kept for each score, and a later call for the same score replaces the earlier
    // one.
    _owners[score] = reader;
    ShowOwners();
}

void ScoreReadingDialogController::ResetScoreOwners() {
    _owners.clear();
    ShowOwners();
}

void ScoreReadingDialogController::ShowOwners() {
    if (!_panel) return;
    for (const auto& button : _panel->buttonsList) {
        if (button->ButtonType() != ButtonType::Score) continue;
        const auto owner = _owners.find(button->Score());
        // A score without an owner gets an empty reader, which takes off a mark left from before a
        // reset.
        button->SetScoreOwnerState(owner == _owners.end() ? std::nullopt : std::optional(owner->second));
    }
}

}  // namespace korvel
