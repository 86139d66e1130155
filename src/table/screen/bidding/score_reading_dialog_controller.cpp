#include "table/screen/bidding/score_reading_dialog_controller.h"

#include <fmt/core.h>

#include "core/sound/base_sound_manager.h"
#include "table/model/seats.h"
#include "table/screen/bidding/bids.h"
#include "table/screen/time_bar.h"

namespace korvel {

void ScoreReadingDialogController::Build() {
    _dialog = node().Spawn("table/screen/bidding/BiddingDialog.qml");
    _dialog->Set("bidCount", (KorvelBid() - kLowestBid) / kBidStep);
    for (int score = kLowestBid; score < KorvelBid(); score += kBidStep) {
        Offer(_scoreButtons[score] = _dialog->Find(fmt::format("bid{}", score)), score);
    }
    Offer(_dialog->Find("pass"), kPassBid);
    Offer(_dialog->Find("korvel"), KorvelBid());
    ShowOwners();
}

void ScoreReadingDialogController::Offer(const Button& button, int score) {
    button.OnClick(*this, [this, score] {
        BaseSoundManager::PlaySimpleClickSound();
        BidChosen(score);
        HideDialog();
    });
}

void ScoreReadingDialogController::ShowDialog(int maxScoreSoFar, int forceTimeout, bool passButtonIsActive) {
    if (!_dialog) Build();
    for (const auto& [score, button] : _scoreButtons) button->SetInteractable(score > maxScoreSoFar);
    _dialog->Find("pass")->SetInteractable(passButtonIsActive);
    _dialog->SetActive(true);
    _countdown.Stop();
    _countdown = Run(CountDown(Seconds(forceTimeout)));
}

Task<> ScoreReadingDialogController::CountDown(Seconds time) {
    co_await RunTimeBar(_dialog->Find("clock"), time);
    HideDialog();
}

void ScoreReadingDialogController::HideDialog() {
    _countdown.Stop();
    if (_dialog) _dialog->SetActive(false);
}

void ScoreReadingDialogController::SetScoreOwner(int score, PlayerType reader) {
    if (reader == PlayerType::None) return;
    _owners[score] = reader;
    ShowOwners();
}

void ScoreReadingDialogController::ResetScoreOwners() {
    _owners.clear();
    ShowOwners();
}

void ScoreReadingDialogController::ShowOwners() {
    for (const auto& [score, button] : _scoreButtons) {
        const auto owner = _owners.find(score);
        button->Set("team", owner == _owners.end() ? -1 : IndexOf(owner->second) % 2);
    }
}

}  // namespace korvel
