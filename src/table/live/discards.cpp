// The local hakem's discards, and the start of play once anyone's are filed.
#include "core/sound/base_sound_manager.h"
#include "net/network_manager.h"
#include "table/live/game_manager.h"
#include "table/screen/ui_manager.h"

namespace korvel {

void GameManager::StartHakemCardBacking(int forceTimeout) {
    if (Hakem == PlayerType::None || _stage > Stage::Discarding) return;
    if (IsOwnSeat(Hakem)) {
        // The server starts from an empty list.
        for (const auto& card : std::exchange(hakemCardsBackToGround, {})) LocalPlayer().AddCard(card);
        if (_stage == Stage::Discarding) LocalPlayer().OpenHand();
        Ui().SetFinishHakemCardBackingButton(false);

        LocalPlayer().isHakem4CardBack = true;
        SetStateToHakemCardBacking(kDiscardLock);
        Ui().ShowHintDialog(true, HintMode::HakemDiscards);
    }
    Ui().OnStartHakemCardBacking(Hakem, forceTimeout, [this] { return IsDiscarding(); });
}

// The local hakem has pressed the finish button.
void GameManager::OnDiscardsFinished() {
    forceHakemCardBackingTimeout();
    Network().SendFinishHakemCardBackingRequest(clientRound);
}

void GameManager::OnOwnHandReadyToDiscard() {
    SetStateToHakemCardBacking(0.25 * CardsPile::moveDuration + 3s);
}

// By then the discards may be over, and the state must go on naming the request that is really open.
void GameManager::SetStateToHakemCardBacking(Seconds delay) {
    _hand.RunAfter(delay, [this] {
        if (_stage < Stage::Playing) _state = GameState::HakemFourCardBackToGround;
    });
}

bool GameManager::IsDiscarding() const {
    return LocalPlayer().isHakem4CardBack && _stage == Stage::Discarding &&
           _state == GameState::HakemFourCardBackToGround;
}

void GameManager::AddHakemCardsBackToGround(Ref<Card> card) {
    hakemCardsBackToGround.push_back(card);
    Cards().WaitForHakemCardHolder->Add(card);
    OnDiscardsChanged();
}

void GameManager::RemoveHakemCardsBackToGround(Ref<Card> card) {
    std::erase(hakemCardsBackToGround, card);
    LocalPlayer().AddCard(card);
    LocalPlayer().OpenHand();
    OnDiscardsChanged();
}

void GameManager::OnDiscardsChanged() {
    std::vector<int> ids;
    for (const auto& card : hakemCardsBackToGround) ids.push_back(card->id);
    Network().SendUpdateHakemCardBackIdsRequest(ids, clientRound);
    Ui().SetFinishHakemCardBackingButton(std::ssize(ids) == GetBurnCardsCount());
    Ui().SetHakemCardBackingFingerTutorialActive(ids.empty());
    BaseSoundManager::PlayCardSound();
}

void GameManager::KeepUntilHakemIsKnown(DiscardReport report) {
    _waitScoreReadingResponseData.reset();
    _tempHakemCardBackingData = std::move(report);
    Network().SendGetMaxScoreAndHakemRequest(clientRound);
}

void GameManager::ShowHakemBackedCards(std::vector<int> discardIds, bool isFastEffect) {
    if (_stage >= Stage::Playing) return;
    Ui().SetFinishHakemCardBackingButton(false);
    Ui().SetHakemCardBackingFingerTutorialActive(false);
    Ui().StopForceHakemCardBacking();
    TableCore::ShowHakemBackedCards(std::move(discardIds), isFastEffect);
}

void GameManager::OnDiscardsFiled(bool isFastEffect) {
    _state = isFastEffect ? GameState::None : GameState::Ready;
    if (!isFastEffect) return;

    // Not Ready: a reconnection would then ask for nothing, and this request may be lost like the earlier ones.
    if (QueuePlayCardCount() == 0) ComeBackToGame({}, true);
    // After the end only the last hand's held plays are left to show, and the server has nothing more to tell.
    if (!_isMatchOver) WatchGroundStatus();
    ReleasePlays();
}

void GameManager::StartGame() {
    _startGameAfterDealingRecieved = false;
    AskToStartPlay();
    ReleasePlays();
}

}  // namespace korvel
