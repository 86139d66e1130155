// One seed: a journey on which the server misbehaves for a while, after which the player must find a way on.
#pragma once

#include "traffic.h"

namespace korvel::fuzz {

// Tells on the standard error stream what it does. Throws DriverError when the player is trapped.
// Adds the kind of every frame that it spoils to `spoiltKinds`.
void RunTrial(std::uint32_t seed, const Traffic& traffic, std::set<std::string>& spoiltKinds);

}  // namespace korvel::fuzz
