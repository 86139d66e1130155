/*
 * Draws numbers from one shared Mersenne Twister, which Seed restarts.
 */
#include "engine/random.h"

#include <random>

#include "engine/per_run.h"

namespace korvel::Random {
namespace {

PerRun<std::mt19937> generator;

}  // namespace

void Seed(std::uint32_t seed) {
    generator->seed(seed);
}

// Leaves out `end`: 0 and 3 give 0, 1 or 2. An empty range gives `first` without drawing.
int Range(int first, int end) {
    return first < end ? std::uniform_int_distribution(first, end - 1)(*generator) : first;
}

float Range(float lowest, float highest) {
    return std::lerp(lowest, highest, std::uniform_real_distribution<float>()(*generator));
}

}  // namespace korvel::Random
