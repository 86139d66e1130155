// One seat of a table: its hand and its team's won tricks.
#pragma once

#include "table/cards/cards_pile.h"
#include "table/model/trick_evaluator.h"

namespace korvel {

struct Player {
    PlayerType playerType = PlayerType::None;
    Ref<CardsPile> cardHand;
    Ref<CardsPile> cardDast;  // Shared with the partner.

    bool isTurn = false;
    bool isHakem4CardBack = false;  // The seat is choosing its discards.
    int TrickWinCount = 0;          // Both counts are the team's.
    int RoundWinCount = 0;
    Ref<Card> lastPendingCard;  // Sent to the server and not yet echoed.

    // The pile is the only record of the hand, so a discard or a played card can never linger in it.
    std::vector<Ref<Card>> cards() const { return cardHand->Cards(); }
    Ref<Card> FindCard(int id) const;
    bool HasPlayerCardType(Suit suit) const;
    bool MayPlay(const Card& card, TrickEvaluator::Trick cardsOnGround) const;

    void AddCard(Ref<Card> card, bool moveAnimation = true) const;
    void OpenHand() const;

    void SetCardPlayability(TrickEvaluator::Trick cardsOnGround) const;
    void SetAllCardsPlayable() const;
};

}  // namespace korvel
