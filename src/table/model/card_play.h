// One card as the server reports it played, and what follows from it. Seats are the table's own.
#pragma once

#include "core/player_type.h"

namespace korvel {

enum class PlayCardResponseType { SetTurn, EndTrick, EndRound, EndGame };

struct CardPlay {
    PlayerType player = PlayerType::None;
    int cardId = -1;
    int round = 0;             // With EndRound, the number of the next hand.
    int playedCardsCount = 0;  // Over the whole match.
    PlayCardResponseType type = PlayCardResponseType::SetTurn;
    PlayerType nextTurn = PlayerType::None;
    PlayerType trickWinner = PlayerType::None;
};

}  // namespace korvel
