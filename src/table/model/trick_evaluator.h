// The rules of a trick that the client applies for a good screen. The server decides each of them again.
// A trick lists its cards in the order played.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "table/model/card_types.h"

namespace korvel::TrickEvaluator {

using Trick = std::span<const CardValue>;

bool IsPlayedCardAllowed(Trick cardsOnGround, CardValue card, const std::function<bool(Suit)>& hasPlayerCardType);

// These three are about cutting with the tarvo: a higher card of the lead suit is no cut.
bool DoesCardBreakTrick(CardValue currentWinner, CardValue newCard, Suit groundMainSuit, Suit tarvoSuit);
std::optional<CardValue> GetCurrentWinner(Trick cardsOnGround, Suit tarvoSuit);
bool CanNewCardBeatTrick(Trick cardsOnGround, CardValue newCard, Suit tarvoSuit);

// The card that would take the trick now.
std::optional<CardValue> GetHighestCard(Trick cardsOnGround, Suit tarvoSuit);

}  // namespace korvel::TrickEvaluator
