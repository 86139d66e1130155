// How a bot bids, discards and plays. It also moves for a person whose time has run out.
#pragma once

#include "standin/match/hand.h"

namespace korvel::standin::Bot {

// Each gives a legal move for the seat on turn, and looks at no cards but that seat's own and those played openly.

int ChooseBid(const Hand& hand);
// Completes the cards that the hakem has `laid` already.
Cards ChooseDiscards(const Hand& hand, Cards laid = {});
Card ChooseCard(const Hand& hand);

}  // namespace korvel::standin::Bot
