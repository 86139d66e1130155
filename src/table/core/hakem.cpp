// The hakem's exchange: the ground cards go into the hand, as many come back, and those are the team's first trick.
#include <algorithm>

#include "core/sound/base_sound_manager.h"
#include "table/cards/trick_collection.h"
#include "table/core/table_core.h"
#include "table/screen/table_screen.h"

namespace korvel {
namespace {

constexpr Seconds kMove = CardsPile::moveDuration;

}  // namespace

void TableCore::SetHakem(PlayerType hakem) {
    Hakem = hakem;
    Screen().SetHakemImage(hakem);
}

void TableCore::forceHakemCardBackingTimeout() {
    // Clears the flag at all seats, so it works even when no hakem is set.
    for (Player& player : _cards->players) player.isHakem4CardBack = false;
}

// Only the hakem may see the ground cards and the discards.
CardPosition TableCore::GroundRole() const {
    return IsOwnSeat(Hakem) ? CardPosition::GroundOn : CardPosition::GroundOff;
}

void TableCore::UpdateHakemHand(std::vector<int> hakemCardIds, bool isFastEffect) {
    // Stages are compared by order, so this drops a list that comes once play has begun. Running
    // on _hand ties the routine to this hand.
    if (_stage < Stage::Playing) _hand.Run(co_UpdateHakemHand(std::move(hakemCardIds), isFastEffect));
}

Task<> TableCore::co_UpdateHakemHand(std::vector<int> hakemCardIds, bool isFastEffect) {
    // The list can overtake the message that names the hakem.
    co_await WaitUntil([this] { return Hakem != PlayerType::None; });
    if (!isFastEffect) co_await Wait(1.5s);
    // The record is brought up to date even if the ground cards are already taken; the next call
    // then simply returns.
    UpdateHakemCardIDs(std::move(hakemCardIds));
    co_await Co_SetGroundCardToHakemCardsHand(isFastEffect);
}

void TableCore::UpdateHakemCardIDs(std::vector<int> hakemCardIds) {
    // An empty list would wipe the seat's record, from which a repeated deal takes its cards.
    if (Hakem == PlayerType::None || hakemCardIds.empty()) return;
    Seats().allPlayers[IndexOf(Hakem)].cardIds = std::move(hakemCardIds);
}

void TableCore::SetGroundCardToHakemCardsHand(bool isFastEffect) {
    if (_stage < Stage::TakingGround) _hand.Run(Co_SetGroundCardToHakemCardsHand(isFastEffect));
}

Task<> TableCore::Co_SetGroundCardToHakemCardsHand(bool isFastEffect) {
    co_await WaitUntil([this] { return _stage != Stage::Dealing && Hakem != PlayerType::None; });
    // Several calls may wait above. The first to pass moves the stage on without pausing in
    // between, and the others leave here, so the ground is taken once.
    if (_stage != Stage::Bidding) co_return;
    _stage = Stage::TakingGround;

    const Player& hakem = PlayerAt(Hakem);
    const bool isOwn = IsOwnSeat(Hakem);
    _cards->WaitForHakemCardHolder->SetCardPosition(GroundRole());
    co_await Wait(1.1 * kMove);
    if (isOwn) {
        BaseSoundManager::PlayCardSound(0);
        // At the starting pace this is 0.06s in a hurry and 1.06s otherwise.
        co_await Wait(0.5 * _pace.cardDealerWaiting + (isFastEffect ? 0s : 1s));
    }
    for (const auto& card : _cards->WaitForHakemCardHolder->Cards()) {
        // Goes through AddCard, because the ground cards were dealt without an owner.
        hakem.AddCard(card);
        co_await Wait(0.25 * kMove);
    }

    if (!isFastEffect) co_await Wait(2 * kMove);
    if (isOwn && !isFastEffect) {
        // The hand is squared up face down, and comes back sorted.
        hakem.cardHand->SetOpen(false);
        hakem.cardHand->SetCardPosition(CardPosition::OtherPlayer);
        co_await Wait(kMove);
        hakem.cardHand->SetCardPosition(CardPosition::Player1);
        OnOwnHandReadyToDiscard();
    }
    if (isOwn) hakem.OpenHand();
    // Last of all: the routine that shows the discards waits for this stage, and must find the
    // whole hand to pick from.
    _stage = Stage::Discarding;
}

// A table that has not yet begun to hand over the ground cards is behind, and catches up in a hurry.
void TableCore::FinishHakemCardBacking(std::vector<int> discardIds) {
    if (Hakem == PlayerType::None) return;
    // More cards than kHandSize means that at least one ground card has already arrived, so the
    // exchange is under way and can go on at its normal speed.
    if (_stage >= Stage::Discarding || PlayerAt(Hakem).cardHand->CardsCount() > kHandSize) {
        return ShowHakemBackedCards(std::move(discardIds), false);
    }
    forceHakemCardBackingTimeout();
    _hand.RunAfter(2.5s, [this, discardIds] { ShowHakemBackedCards(discardIds, true); });
}

void TableCore::ShowHakemBackedCards(std::vector<int> discardIds, bool isFastEffect) {
    forceHakemCardBackingTimeout();
    // The dragging has ended by now, even when there is nothing to lay.
    if (discardIds.empty()) return;
    // Does nothing if the taking has begun. Otherwise it brings the stage to Discarding, for which
    // the next routine waits.
    SetGroundCardToHakemCardsHand(true);
    _hand.Run(co_ShowHakemBackedCards(std::move(discardIds), isFastEffect));
}

Task<> TableCore::co_ShowHakemBackedCards(std::vector<int> ids, bool isFastEffect) {
    // A second list waits while the first is being laid. Afterwards it is laid only if the first
    // left too few cards; otherwise the stage has moved on and laying is skipped.
    co_await WaitUntil([this] { return _stage >= Stage::Discarding && _stage != Stage::ShowingDiscards; });
    if (_stage == Stage::Discarding) {
        _stage = Stage::ShowingDiscards;
        co_await LayDiscards(std::move(ids), isFastEffect);
        _cards->WaitForHakemCardHolder->SetOpen(false);
        _cards->WaitForHakemCardHolder->SetCardPosition(CardPosition::GroundOff);
        co_await Wait(1.1 * kMove);
        // Too few to be a trick: only a better list can mend that.
        _stage = std::ssize(hakemCardsBackToGround) < kSeatCount ? Stage::Discarding : Stage::DiscardsShown;
    }
    // Only a hurried showing files the discards itself. Otherwise they stay until
    // EndTrickHakemGroundCards is called separately.
    if (isFastEffect) EndTrickHakemGroundCards(true);
}

// The server's list holds, also over what the hakem laid by hand as the time ran out.
Task<> TableCore::LayDiscards(std::vector<int> ids, bool isFastEffect) {
    const Player& hakem = PlayerAt(Hakem);
    const auto isRefused = [&](const auto& card) { return std::ranges::count(ids, card->id) == 0; };
    // If 5 and 9 were laid by hand and the list says 5 and 12, then 9 returns to the hand, 5
    // stays, and 12 is added below.
    for (const auto& card : hakemCardsBackToGround) {
        if (isRefused(card)) hakem.AddCard(card);
    }
    // Erased only after the loop above has returned these cards, which it finds through this list.
    // The hand is sorted again if it got any back.
    if (std::erase_if(hakemCardsBackToGround, isRefused) > 0) hakem.OpenHand();

    int added = 0;
    for (const int id : ids) {
        const auto card = hakem.FindCard(id);
        // Also skips a card that already lies among the discards, as it is no longer in the hand,
        // so none is laid twice.
        if (!card) continue;
        card->BackToPlayerHand();
        hakemCardsBackToGround.push_back(card);
        _cards->WaitForHakemCardHolder->Add(card);
        ++added;
        co_await Wait(0.5 * _pace.cardDealerTweenTime);
    }
    // The player gets half a second for each card added here, 2s for four, and nothing extra if
    // all were laid by hand. For another's discards it is half a second in total.
    if (!isFastEffect) co_await Wait(kMove + 0.5s * (IsOwnSeat(Hakem) ? added : 1));
}

void TableCore::EndTrickHakemGroundCards(bool isFastEffect) {
    _hand.Run(C_EndTrickHakemGroundCards(isFastEffect));
}

Task<> TableCore::C_EndTrickHakemGroundCards(bool isFastEffect) {
    co_await WaitUntil([this] { return _stage >= Stage::DiscardsShown; });
    // A repeated call that waited along finds the stage at Playing and leaves, so the discards are
    // filed once.
    if (_stage != Stage::DiscardsShown || Hakem == PlayerType::None) co_return;
    _stage = Stage::Playing;

    BaseSoundManager::PlayCollectCardsSound();
    const auto pile = _cards->tricks->NextTrick();
    for (const auto& card : hakemCardsBackToGround) pile->cardsPile->Add(card);
    // Keeps OnTap from ever opening this pile, and is set before the pile goes to the team.
    pile->isFisrtHakemTrick = true;
    FileTrick(*pile, Hakem);
    if (tarvo == Suit::NONE) Screen().ShowHintDialog(true, HintMode::WaitingForTarvo);

    OnDiscardsFiled(isFastEffect);
    // In a hurry the hand is not folded and StartGame is not called from here.
    if (!isFastEffect) co_await SortHakemHandAndStartGame();
}

Task<> TableCore::SortHakemHandAndStartGame() {
    const Player& hakem = PlayerAt(Hakem);
    hakem.cardHand->SetOpen(false);
    co_await Wait(0.25 * kMove);
    // Sorts while the hand is closed, so the cards change places unseen and the game starts once
    // they are spread again.
    hakem.OpenHand();
    co_await Wait(0.5 * kMove);
    StartGame();
}

}  // namespace korvel
