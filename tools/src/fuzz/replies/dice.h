// The chance of one trial. Not the standard distributions, whose results differ between libraries.
#pragma once

#include <cstddef>
#include <iterator>
#include <random>

namespace korvel::fuzz {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : _random(seed) {}

    std::uint32_t Roll() { return _random(); }
    int Below(std::size_t count) { return static_cast<int>(_random() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    const auto& Pick(const auto& things) { return *std::next(std::begin(things), Below(std::size(things))); }

private:
    std::mt19937 _random;
};

}  // namespace korvel::fuzz
