/*
 * Decides whether a card may be played and which card holds the trick, where the first card sets
 * the lead suit. DoesCardBreakTrick compares two cards; GetCurrentWinner applies it along the
 * trick, and CanNewCardBeatTrick applies it to the trick without the new card. GetHighestCard uses
 * an ordering of its own, in which a higher card of the lead suit counts too.
 */
#include "table/model/trick_evaluator.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace korvel::TrickEvaluator {

bool IsPlayedCardAllowed(Trick cardsOnGround, CardValue card, const std::function<bool(Suit)>& hasPlayerCardType) {
    if (!cardsOnGround.empty()) {
        const Suit lead = cardsOnGround.front().suit;
        if (card.suit == lead) return true;
        // Whoever holds the lead suit must follow it.
        if (hasPlayerCardType(lead)) return false;
    }
    // A joker has no suit until it takes the tarvo's, so before that it cannot open a trick.
    return card.suit != Suit::NONE;
}

bool DoesCardBreakTrick(CardValue currentWinner, CardValue newCard, Suit groundMainSuit, Suit tarvoSuit) {
    // Joker ranks are 52 and 53, above every plain rank, so a joker beats any plain card and the
    // red one beats the black.
    if (newCard.IsJokerCard() && newCard.rank > currentWinner.rank) return true;
    if (groundMainSuit == tarvoSuit || newCard.suit != tarvoSuit) return false;
    // With hearts led and spades as tarvo, the two of spades cuts the ace of hearts, and the five
    // of spades then cuts the two.
    return currentWinner.suit == groundMainSuit ||
           (currentWinner.suit == tarvoSuit && newCard.rank > currentWinner.rank);
}

std::optional<CardValue> GetCurrentWinner(Trick cardsOnGround, Suit tarvoSuit) {
    if (cardsOnGround.empty()) return std::nullopt;
    CardValue winner = cardsOnGround.front();
    for (const CardValue& card : cardsOnGround.subspan(1)) {
        if (DoesCardBreakTrick(winner, card, cardsOnGround.front().suit, tarvoSuit)) winner = card;
    }
    return winner;
}

bool CanNewCardBeatTrick(Trick cardsOnGround, CardValue newCard, Suit tarvoSuit) {
    // A joker that was led is itself the only card here. Taking it out below would leave no
    // winner, and the answer would be false.
    if (cardsOnGround.size() == 1 && newCard.IsJokerCard()) return true;
    std::vector<CardValue> others(cardsOnGround.begin(), cardsOnGround.end());
    // The new card may already lie in the trick, and must not be compared with itself.
    std::erase_if(others, [&](CardValue card) { return card.id == newCard.id; });
    const auto winner = GetCurrentWinner(others, tarvoSuit);
    return winner && DoesCardBreakTrick(*winner, newCard, cardsOnGround.front().suit, tarvoSuit);
}

std::optional<CardValue> GetHighestCard(Trick cardsOnGround, Suit tarvoSuit) {
    if (cardsOnGround.empty()) return std::nullopt;
    // Tuples compare from left to right, so rank decides only between cards equal in the first
    // three: a two of the lead suit outranks an ace of a side suit.
    return std::ranges::max(cardsOnGround, {}, [&](CardValue card) {
        return std::tuple(card.IsJokerCard(), card.suit == tarvoSuit, card.suit == cardsOnGround.front().suit,
                          card.rank);
    });
}

}  // namespace korvel::TrickEvaluator
