// Bidding at the live table. The server runs it; the dialog and the bubbles are the screen's.
#include "core/util/saturating.h"
#include "net/network_manager.h"
#include "table/live/game_manager.h"
#include "table/screen/ui_manager.h"

namespace korvel {
namespace {

// With less the server's own time-out decides the bid.
constexpr int kLeastSecondsToBid = 6;

}  // namespace

void GameManager::OnDealt() {
    _isAskingForDeal = false;
    StartScoreReading();
}

void GameManager::StartScoreReading() {
    _state = GameState::ScoreReading;
    Ui().ShowHintDialog(true, HintMode::Bidding);
    Network().SendGetMaxScoreAndHakemRequest(clientRound);
    if (QueuePlayCardCount() > 0) return Ui().scoreReadingDialog->HideDialog();

    Ui().OpenPlayersScorePanel();
    const auto kept = std::exchange(_waitScoreReadingResponseData, std::nullopt);
    if (!_isComeBackToGame) return Network().SendScoreReadingRequest();
    if (!kept) return;

    BidPrompt prompt = *kept;
    prompt.forceTimeout = SubSat(prompt.forceTimeout, static_cast<int>((Time::Now() - prompt.tempTime).count()));
    if (prompt.forceTimeout >= kLeastSecondsToBid) PromptForBid(prompt);
}

void GameManager::PromptForBid(BidPrompt prompt) {
    if (_state == GameState::ScoreReading) {
        Ui().ShowBidDialog(prompt.maxScore, prompt.forceTimeout, prompt.passButtonIsActive);
    } else {
        _waitScoreReadingResponseData = prompt;
    }
}

void GameManager::SetHakem(PlayerType hakem) {
    if (_stage >= Stage::Playing) return;
    TableCore::SetHakem(hakem);
    if (IsOwnSeat(hakem) && _state == GameState::ScoreReading) SetStateToHakemCardBacking(kDiscardLock);
}

// The answer to a table that had to ask: the hand may be far ahead.
void GameManager::SetHakemWithMaxScore(PlayerType hakem, int maxScore) {
    if (hakem == PlayerType::None) return;
    if (_stage < Stage::Playing) {
        TableCore::SetHakem(hakem);
        Ui().OnReceiveScore(maxScore, hakem);
        SetGroundCardToHakemCardsHand(true);
    }

    if (auto kept = std::exchange(_tempHakemCardBackingData, std::nullopt)) {
        UpdateHakemHand(std::move(kept->hakemCardIds), true);
        if (std::ssize(kept->discardIds) == GetBurnCardsCount()) return ShowHakemBackedCards(kept->discardIds, true);
    }
    if (_state == GameState::ScoreReading) _state = GameState::HakemFourCardBackToGround;
    ComeBackToGame({}, true);
}

}  // namespace korvel
