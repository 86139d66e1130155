// How a match ended, as the end dialog shows it.
#pragma once

#include "core/player_type.h"

namespace korvel {

struct MatchResult {
    PlayerType winner = PlayerType::None;  // A seat of the winning team, in the table's own numbering.
    int winScore = 0;                      // Changes of the league score, not the teams' totals.
    int loseScore = 0;
    int winnerPrize = 0;
    int vipPrize = 0;
    bool isDoubleScore = false;
};

}  // namespace korvel
