// What a card is, apart from how it is drawn. The numbers are those on the wire.
#pragma once

#include "platform/record.h"

namespace korvel {

enum class Suit { HEARTS, SPADES, DIAMONDS, CLUBS, NONE };
KORVEL_ENUM_NAMES(Suit, HEARTS, SPADES, DIAMONDS, CLUBS, NONE)

// `NONE` for any number that names no suit.
constexpr Suit SuitAt(int number) {
    return number >= 0 && number < static_cast<int>(Suit::NONE) ? static_cast<Suit>(number) : Suit::NONE;
}

// clang-format off
enum class Rank {
    TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING, ACE,
    BLACK_JOKER = 52, RED_JOKER = 53,
};
KORVEL_ENUM_NAMES(Rank, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING, ACE,
                  BLACK_JOKER, RED_JOKER)
// clang-format on

struct CardValue {
    static constexpr int kRanks = 13;
    static constexpr int kPlainCards = 4 * kRanks;

    int id = 0;
    Suit suit = Suit::NONE;  // A joker takes the tarvo's once that is set.
    Rank rank = Rank::TWO;

    static constexpr CardValue FromId(int id) {
        if (id >= kPlainCards) return {id, Suit::NONE, static_cast<Rank>(id)};
        return {id, static_cast<Suit>(id / kRanks), static_cast<Rank>(id % kRanks)};
    }

    constexpr bool IsJokerCard() const { return rank >= Rank::BLACK_JOKER; }
};

}  // namespace korvel
