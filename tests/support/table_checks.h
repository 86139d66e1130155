// Holds what the live table shows against what the server knows. `seat` is the player's server seat.
#pragma once

#include <vector>

#include "standin/match/script.h"
#include "support/driver.h"

namespace korvel {

class Card;

std::vector<int> SortedIds(const std::vector<Ref<Card>>& cards);
int TricksFiled();

// For the moment when the player gets the turn, with every card that the server has played on the table.
void ExpectSamePlay(const standin::TableState& truth, standin::Seat seat);
// With the end dialog open.
void ExpectSameResult(Driver& driver, const standin::TableState& truth, standin::Seat seat);

}  // namespace korvel
