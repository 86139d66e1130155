// One seed: a journey on which the server misbehaves for a while, after which the player must find a way on.
#pragma once

#include "traffic.h"

namespace korvel::fuzz {

// What the trials have spoilt: kinds of frame, and those kinds in the scenes that read them.
struct Spoilt {
    std::set<std::string> kinds, places;
};

// Tells on the standard error stream what it does. Throws DriverError when the player is trapped.
void RunTrial(std::uint32_t seed, const Traffic& traffic, Spoilt& spoilt);

}  // namespace korvel::fuzz
