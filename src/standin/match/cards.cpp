/*
 * Gives cards their points and their order in a trick, and cuts a deck into hands and ground
 * cards, without keeping any state.
 */
#include "standin/match/cards.h"

#include <algorithm>
#include <numeric>

namespace korvel::standin {

int PointsOf(Card card) {
    if (IsJoker(card)) return card == kRedJoker ? 20 : 15;
    const int rank = RankOf(card);
    if (rank == kTen || rank == kAce) return 10;
    return rank == kFive ? 5 : 0;
}

int PointsOf(const Cards& cards) {
    return std::accumulate(cards.begin(), cards.end(), 0, [](int sum, Card card) { return sum + PointsOf(card); });
}

bool Contains(const Cards& cards, Card card) {
    return std::ranges::find(cards, card) != cards.end();
}

// A card of neither the best card's suit nor the tarvo never wins, whatever its rank. Jokers count
// as tarvo, so they beat plain suits and, by rank, the tarvo's ace.
bool Beats(Card card, Card best, Suit tarvo) {
    if (SuitOf(card, tarvo) == SuitOf(best, tarvo)) return RankOf(card) > RankOf(best);
    return SuitOf(card, tarvo) == tarvo;
}

Cards OrderedDeck(CardMode mode) {
    Cards deck(DeckSize(mode));
    std::iota(deck.begin(), deck.end(), 0);
    return deck;
}

// Needs at least 48 cards. A deck of 52 leaves 4 on the ground, one of 54 leaves 6.
Deal Deal::From(const Cards& deck) {
    Deal deal;
    auto next = deck.begin();
    for (Cards& hand : deal.hands) {
        hand.assign(next, next + kHandSize);
        std::ranges::sort(hand);
        next += kHandSize;
    }
    deal.ground.assign(next, deck.end());
    return deal;
}

}  // namespace korvel::standin
