/*
 * Answers questions about a seat's hand and changes it, reading the cards from the pile at each
 * call. Adding a card does not sort the hand, so whoever adds cards calls OpenHand afterwards.
 */
#include "table/cards/player.h"

#include <algorithm>

namespace korvel {

Ref<Card> Player::FindCard(int id) const {
    for (const auto& card : cards()) {
        if (card->id == id) return card;
    }
    // An empty Ref tells the caller that the hand does not hold the card.
    return {};
}

bool Player::HasPlayerCardType(Suit suit) const {
    return std::ranges::any_of(cards(), [suit](const auto& card) { return card->suit == suit; });
}

bool Player::MayPlay(const Card& card, TrickEvaluator::Trick cardsOnGround) const {
    // The evaluator gets the hand only as a question about suits, answered from the pile as it is
    // now.
    return TrickEvaluator::IsPlayedCardAllowed(cardsOnGround, card,
                                               [this](Suit suit) { return HasPlayerCardType(suit); });
}

void Player::AddCard(Ref<Card> card, bool moveAnimation) const {
    // The owner changes here, so a card put straight into cardHand needs its owner set separately.
    card->owner = playerType;
    cardHand->Add(card, moveAnimation);
}

void Player::OpenHand() const {
    cardHand->SortByCardID();
    cardHand->SetOpen(true);
}

void Player::SetCardPlayability(TrickEvaluator::Trick cardsOnGround) const {
    for (const auto& card : cards()) card->SetCardPlayability(MayPlay(*card, cardsOnGround));
}

void Player::SetAllCardsPlayable() const {
    for (const auto& card : cards()) card->SetCardPlayability(true);
}

}  // namespace korvel
