// Clearing the table and dealing a hand.
#include <algorithm>

#include "core/match/match_config.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "table/core/table_core.h"
#include "table/screen/table_screen.h"

namespace korvel {
namespace {

constexpr Seconds kMove = CardsPile::moveDuration;

}  // namespace

// Also when a deal is already running: a server that doubts the first one arrived sends another.
void TableCore::StartAllGame(PlayerType dealerUser) {
    // Plays stop first, and the old hand's routines end in ClearHand. Both must happen before the
    // new deal is run on _hand, or the clearing would end that deal too.
    _playing.Stop();
    if (_stage == Stage::Dealing) {
        ClearHand();
    } else {
        ResetGround();
    }
    trick = 0;
    DealerUser = dealerUser;
    _hand.Run(C_CardDealer());
    Screen().HideHintWaitForReadyToStart();
}

bool TableCore::ShufflesBeforeDeal() const {
    return Statics->LastLoadedMatchConfig->shuffleMode == ShuffleMode::Korvel;
}

Task<> TableCore::C_CardDealer() {
    // The deal may be started before the dealer is known, and then waits here.
    co_await WaitUntil([this] { return DealerUser != PlayerType::None; });
    co_await DealCards({.shuffle = ShufflesBeforeDeal()});
    co_await Wait(2 * _pace.cardDealerWaiting);
    // Set before OnDealt, so the table finds the deal finished. Routines waiting for the ground
    // cards to be takeable go on from this stage.
    _stage = Stage::Bidding;
    OnDealt();
}

Task<> TableCore::GatherCards(bool shuffle) {
    co_await Wait(_cards->ResetAllCards(shuffle) + 2 * kMove);
}

Task<> TableCore::DealCards(DealOptions options) {
    // Without animation these pauses shrink to zero, but GatherCards still takes its full time.
    const auto pause = [options](Seconds time) { return Wait(options.animated ? time : 0s); };
    co_await GatherCards(options.shuffle);
    _cards->MoveDeckTo(PlayerAt(DealerUser));
    co_await pause(_pace.cardDealerWaiting);

    std::vector<Ref<Card>> ground;
    for (const int id : Seats().groundCardIds) {
        // An id that has no card is passed over.
        if (const auto card = _cards->CardOf(id)) ground.push_back(card);
    }

    for (int step = 1; step <= kSeatCount; ++step) {
        // Starts after the dealer and ends with the dealer. With four seats and the dealer at
        // index 2 the order is 3, 0, 1, 2.
        const Player& player = _cards->players[(IndexOf(DealerUser) + step) % kSeatCount];
        const std::vector<int>& ids = Seats().allPlayers[IndexOf(player.playerType)].cardIds;

        // When a hand is dealt again, the hakem's record already lists the ground cards.
        std::vector<Ref<Card>> hand;
        // Walks the deck and not the ids, so cards are dealt in deck order.
        for (const auto& card : _cards->Cards) {
            if (std::ranges::count(ids, card->id) == 0 || std::ranges::count(ground, card) > 0) continue;
            // Set by hand, as these cards go straight to the pile and not through Player::AddCard.
            card->owner = player.playerType;
            hand.push_back(card);
        }

        if (player.playerType != DealerUser) {
            co_await DealOneByOne(hand, player.cardHand, options.animated);
        } else {
            // The ground cards are dealt and turned up before the dealer's own hand, which then
            // arrives all at once.
            co_await DealOneByOne(ground, _cards->WaitForHakemCardHolder, options.animated);
            co_await pause(_pace.cardDealerWaiting);
            _cards->WaitForHakemCardHolder->SetOpen(true);
            co_await pause(kMove);
            for (const auto& card : hand) player.cardHand->Add(card, options.animated);
            co_await pause(kMove);
        }
        player.OpenHand();
    }
}

// The cards are taken by value, since the routine outlives a single step and must own its list.
Task<> TableCore::DealOneByOne(std::vector<Ref<Card>> cards, Ref<CardsPile> pile, bool animated) {
    for (const auto& card : cards) {
        pile->Add(card, animated);
        if (!animated) continue;
        BaseSoundManager::PlayCardSound(0);
        co_await Wait(_pace.cardDealerWaiting);
    }
}

void TableCore::ResetGround() {
    ClearHand();
    Screen().ResetGroundUi();
}

void TableCore::ResetGroundWithDelay() {
    // Runs on _hand, so a new deal that arrives within the delay cancels this clearing instead of
    // being wiped by it.
    _hand.RunAfter(nextRoundDelay, [this] { ResetGround(); });
}

// The cards stay where they lie until the next deal gathers them.
void TableCore::ClearHand() {
    // First, so that no routine of the old hand acts on the half-cleared state. RoundWinCount, the
    // dealer and the queued plays are left alone, as they outlast the hand.
    _hand.StopAllTasks();
    _stage = Stage::Dealing;
    // Queued plays now wait until the table releases them.
    _isReset = true;
    Hakem = PlayerType::None;
    tarvo = Suit::NONE;
    UpdateJokerCardsSuit();
    CardsOnGround.clear();
    _trumpNumber = 0;
    hakemCardsBackToGround.clear();
    for (const auto& card : _cards->Cards) card->ResetCardConfig();
    for (Player& player : _cards->players) {
        player.TrickWinCount = 0;
        player.isTurn = player.isHakem4CardBack = false;
        player.lastPendingCard = nullptr;
    }
}

}  // namespace korvel
