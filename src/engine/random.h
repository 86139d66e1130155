// The game's random numbers. The same seed repeats a run exactly.
#pragma once

#include <cstdint>

namespace korvel::Random {

void Seed(std::uint32_t seed);

// From `first` up to but not including `end`; `first` when the range is empty.
int Range(int first, int end);
float Range(float lowest, float highest);

}  // namespace korvel::Random
