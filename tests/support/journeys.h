// Stretches of play that many tests begin with, all made of real taps.
#pragma once

#include "support/game.h"

namespace korvel {

// From a launch without an account to the main menu. Returns the new player's id.
int SignUp(Game& game);

// From the loading scene, with an account stored or just chosen, to the main menu. Accepts the terms if asked.
void FinishLoading(Game& game);

}  // namespace korvel
