// Cards, seats and deals, numbered as they travel on the wire.
#pragma once

#include <array>
#include <vector>

namespace korvel::standin {

using Card = int;  // rank (two is 0, ace is 12) + 13 × suit, or a joker
using Cards = std::vector<Card>;
using Seat = int;  // 0 to 3 in the order of play; 0 and 2 are team 0

enum class Suit { Hearts, Spades, Diamonds, Clubs, None };
enum class CardMode { Standard, Joker };
enum class Shuffle { Normal, Korvel };

inline constexpr int kSeats = 4;
inline constexpr int kHandSize = 12;
inline constexpr int kRanks = 13;
inline constexpr int kFive = 3, kTen = 8, kJack = 9, kQueen = 10, kKing = 11, kAce = 12;
inline constexpr Card kBlackJoker = 52, kRedJoker = 53;

constexpr Seat Next(Seat seat, int steps = 1) {
    return (seat + steps) % kSeats;
}

constexpr int TeamOf(Seat seat) {
    return seat % 2;
}

constexpr Card MakeCard(Suit suit, int rank) {
    return rank + kRanks * static_cast<int>(suit);
}

constexpr bool IsJoker(Card card) {
    return card >= kBlackJoker;
}

// The jokers rank above the ace, red over black.
constexpr int RankOf(Card card) {
    return IsJoker(card) ? kRanks + card - kBlackJoker : card % kRanks;
}

constexpr Suit SuitOf(Card card, Suit tarvo = Suit::None) {
    return IsJoker(card) ? tarvo : static_cast<Suit>(card / kRanks);
}

constexpr int DeckSize(CardMode mode) {
    return mode == CardMode::Joker ? 54 : 52;
}

// The number of ground cards, and so of the hakem's discards.
constexpr int BurnCount(CardMode mode) {
    return DeckSize(mode) - kSeats * kHandSize;
}

int PointsOf(Card card);
int PointsOf(const Cards& cards);
bool Contains(const Cards& cards, Card card);

// Whether `card` takes a trick that `best` holds so far.
bool Beats(Card card, Card best, Suit tarvo);

Cards OrderedDeck(CardMode mode);

struct Deal {
    std::array<Cards, kSeats> hands;
    Cards ground;

    // Twelve cards at a time to seats 0 to 3; the rest go on the ground. An ordered deck gives each seat a long suit.
    static Deal From(const Cards& deck);
};

}  // namespace korvel::standin
