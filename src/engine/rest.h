// How long the frame loop may rest. Tasks and tweens say when they next need a frame; whatever only polls, as an Update
// or a WaitUntil does, is served five times a second while nothing else happens.
#pragma once

#include "engine/time.h"

namespace korvel::Rest {

inline constexpr Seconds kLongest = 200ms;

void NoLongerThan(Seconds time);

// Something has happened. What follows from it may need the next fixed step, so frames go on until after that.
void Interrupt();

// For the frame loop, after a step: the rest that all have allowed since it last asked.
Seconds Take();

}  // namespace korvel::Rest
