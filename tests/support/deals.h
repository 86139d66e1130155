// Deals that decide a match before it is played.
#pragma once

#include <utility>

#include "standin/match/cards.h"

namespace korvel {

// Seat 0 cannot lose with this hand, whatever the bots make of theirs. For the standard deck only.
inline standin::Deal WinningDeal() {
    using namespace standin;
    using enum standin::Suit;
    Cards deck{MakeCard(Spades, kAce),   MakeCard(Spades, kKing),   MakeCard(Spades, kQueen), MakeCard(Spades, kJack),
               MakeCard(Spades, kTen),   MakeCard(Spades, kFive),   MakeCard(Hearts, kAce),   MakeCard(Hearts, kKing),
               MakeCard(Diamonds, kAce), MakeCard(Diamonds, kKing), MakeCard(Clubs, kAce),    MakeCard(Clubs, kTen)};
    const int size = DeckSize(CardMode::Standard);
    for (int place = 0; place < size; ++place) {
        if (const int card = place * 15 % size; !Contains(deck, card)) deck.push_back(card);
    }
    return Deal::From(deck);
}

// Seat 1 holds that hand, so seat 0's side loses whatever it bids.
inline standin::Deal LosingDeal() {
    standin::Deal deal = WinningDeal();
    std::swap(deal.hands[0], deal.hands[1]);
    return deal;
}

}  // namespace korvel
