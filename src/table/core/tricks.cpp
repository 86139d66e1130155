// The tarvo, and the played cards: one at a time and in the server's order, each trick collected before the next.
#include <algorithm>

#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "platform/log.h"
#include "table/cards/trick_collection.h"
#include "table/core/table_core.h"
#include "table/screen/table_screen.h"

namespace korvel {
namespace {

constexpr Seconds kMove = CardsPile::moveDuration;
// The count leaves out the play being shown, which is already off the queue. With 4 more waiting
// the pace is still normal; with 5 it is hurried.
constexpr int kLongestCalmBacklog = 4;
constexpr float kTrickDepth = -40;

}  // namespace

void TableCore::SetTarvo(Suit suit) {
    tarvo = suit;
    UpdateJokerCardsSuit();
    Screen().SetTarvoImage(suit);
}

// Jokers carry the tarvo as their own suit, so this has to run again whenever the tarvo changes.
void TableCore::UpdateJokerCardsSuit() {
    for (const auto& card : _cards->Cards) {
        if (card->IsJokerCard()) card->suit = tarvo;
    }
}

// While `_isReset` holds, plays only pile up here, and `ReleasePlays` lets them go later.
void TableCore::PlayCard(const CardPlay& play) {
    _queuePlayCard.push_back(play);
    if (!_isReset) ReleasePlays();
}

// One loop at a time empties the queue. A second one would show two plays at once, so a running
// loop is left to pick up the new play itself.
void TableCore::ReleasePlays() {
    _isReset = false;
    if (!_playing.IsRunning()) _playing = Run(DequeueFromList());
}

// `_isReset` is looked at between plays only: when a play ends the hand, the loop stops after it
// and leaves the rest queued for the next release.
Task<> TableCore::DequeueFromList() {
    while (!_isReset && !_queuePlayCard.empty()) {
        const CardPlay play = _queuePlayCard.front();
        _queuePlayCard.pop_front();
        if (!DropsPlay(play)) co_await Co_PlayCard(play);
    }
}

Task<> TableCore::WaitForTarvo() {
    co_await WaitUntil([this] { return tarvo != Suit::NONE; });
}

Task<> TableCore::Co_PlayCard(CardPlay play) {
    const bool isHurried = QueuePlayCardCount() > kLongestCalmBacklog;
    _pace = isHurried ? Pace{0.05s, 0.1s, 0.1s, false} : Pace{};
    // A hurried play skips the wait for the tarvo, so `tarvo` may still be NONE further down.
    if (!isHurried) co_await WaitForTarvo();

    EndTurn();
    // Without a card nothing is laid, yet the turn or the end of the trick below still goes ahead.
    const Ref<Card> card = play.player == PlayerType::None ? nullptr : PlayerAt(play.player).FindCard(play.cardId);
    OnCardPlayed(play, card);
    if (card) {
        BaseSoundManager::PlayCardSound();
        LayCard(card);
        const Vec2 place = card->Pile()->node().WorldPosition();
        Screen().scoreVFXManager->ShowNewCardScoreVFX(place, *card);
        IsBoride(*card, place);
    }

    if (play.type == PlayCardResponseType::SetTurn) {
        SetPlayerTurn(play.nextTurn, play.playedCardsCount);
    } else {
        co_await EndTrick(play);
    }
}

// The card joins `CardsOnGround` before the depth is worked out, so the first lies at -40.1 and
// the fourth at -40.4, each at its own depth.
void TableCore::LayCard(Ref<Card> card) {
    card->ResetCardConfig();
    CardsOnGround.push_back(card);
    CardsPile& place = *_cards->PlayedCardPlaceHolders.at(IndexOf(card->owner));
    place.node().SetDepth(kTrickDepth - 0.1f * CardsOnGround.size());
    place.Add(card);
    SetHighestCardOuter();
}

// Needs at least one card on the ground. Every card is marked again, because a new highest card
// must take the mark from the old one.
void TableCore::SetHighestCardOuter() {
    const int highest = TrickEvaluator::GetHighestCard(ValuesOf(CardsOnGround), tarvo)->id;
    for (const auto& card : CardsOnGround) card->SetHighestCard(card->id == highest);
}

// The effect of a card that cuts the trick, stronger with each cut.
void TableCore::IsBoride(const Card& card, Vec2 place) {
    if (!_pace.activeBoreshEffect || !TrickEvaluator::CanNewCardBeatTrick(ValuesOf(CardsOnGround), card, tarvo)) return;

    Log::Info("[TarvoTrickEvaluator] Trick is beated");
    Screen().ShakeCamera();
    // The first cut of a trick passes 1, the second 2; collecting the trick sets the count back to
    // 0.
    Screen().particleTrumpManager->PlayTrump(place, ++_trumpNumber, kMove / 2, card.IsJokerCard());
}

Task<> TableCore::EndTrick(CardPlay play) {
    // A turn change still waiting for the queue to empty could otherwise start its clock while the
    // trick is being collected.
    _co_setPlayerTurn.Stop();
    // A play that names no winner leaves the earlier one standing, and the trick is filed under
    // that seat.
    if (play.trickWinner != PlayerType::None) _lastTrickWinner = play.trickWinner;
    co_await C_EndTrickAnimRunner();
    if (play.type != PlayCardResponseType::EndGame) StartTrick(play);
}

Task<> TableCore::C_EndTrickAnimRunner() {
    co_await Wait(_pace.endTrickDelay);
    BaseSoundManager::PlayCollectCardsSound();
    const auto pile = _cards->tricks->NextTrick();
    Screen().scoreVFXManager->ShowNewHandScoreVFX(_cards->PlayedCardPlaceHolders[0]->node().WorldPosition(),
                                                  _cards->SELECTED_BACK_CARD_SPRITE, [screen = Ref(&Screen())] {
                                                      if (screen) screen->UpdateGamePlayScores();
                                                  });
    // Walks a copy, since the ground's own list may change during the waits between cards.
    for (const auto cards = CardsOnGround; const auto& card : cards) {
        card->SetHighestCard(false);
        pile->cardsPile->Add(card);
        co_await Wait(0.25 * kMove);
    }
    // Four cards take 4 × 0.25 moves above and 0.25 here, 1.25 moves in all, plus a second when
    // the table rests.
    co_await Wait(0.25 * kMove + (RestsAfterTrick() ? 1s : 0s));

    FileTrick(*pile, _lastTrickWinner);
    CardsOnGround.clear();
    _trumpNumber = 0;
}

bool TableCore::RestsAfterTrick() const {
    return Statics->ScoreVFXIsActive;
}

// Both partners' counts go up, so either holds the team's total. This comes before the label,
// which therefore includes the trick being filed.
void TableCore::FileTrick(TrickCollectionItem& pile, PlayerType winner) {
    for (Player& player : _cards->players) {
        if (IsPlayer1Team(player.playerType) == IsPlayer1Team(winner)) ++player.TrickWinCount;
    }
    if (const auto cards = pile.cardsPile->Cards(); !cards.empty()) {
        cards.front()->ShowTrickNumber(PlayerAt(winner).TrickWinCount);
        // `mayOpen` is tested here, not called: what counts is whether the table has set it.
        cards.front()->SetInHandMarker(_cards->tricks->mayOpen && Statics->EnableSpecialGamePlay &&
                                       !pile.isFisrtHakemTrick);
    }
    PlayerAt(winner).cardDast->Add(&pile);
}

void TableCore::StartTrick(const CardPlay& play) {
    // Set before the hand is finished, because `FinishRound` looks up the next cards under this
    // number.
    clientRound = play.round;
    if (play.type == PlayCardResponseType::EndRound) return FinishRound();
    OnTrickCollected();
    SetPlayerTurn(play.nextTurn, play.playedCardsCount);
}

// Hakem and tarvo stand until here, however long ago the server ended the hand: its queued plays still needed them.
void TableCore::FinishRound() {
    _stage = Stage::Over;
    // Holds back plays of the next hand until `ReleasePlays`. The play loop also ends on it.
    _isReset = true;
    // Extracting removes the entry, so a hand's cards are passed on once; if none have arrived,
    // this step is skipped.
    if (const auto next = dataOfCards.extract(clientRound)) Seats().ExtractCardsDataFromDataObject(next.mapped());
    ResetGroundWithDelay();
    OnRoundEnd();
}

}  // namespace korvel
