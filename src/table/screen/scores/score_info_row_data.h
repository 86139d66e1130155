// One finished hand, as the score table lists it. "player1" is the team of seats 0 and 2.
#pragma once

#include <string>

#include "core/player_type.h"

namespace korvel {

struct ScoreInfoRowData {
    PlayerType hakem = PlayerType::None;
    int roundNumber = 0;
    int maxScore = 0;          // The winning bid.
    int player1ScoreHand = 0;  // Points taken in tricks,
    int player2ScoreHand = 0;
    int player1ScoreRound = 0;  // and what the hand counts for the match.
    int player2ScoreRound = 0;
    std::string hakemRoundResult;  // The server's key for the outcome.
};

}  // namespace korvel
