// Seeded choices. The standard distributions differ between libraries, and a seed must mean the same everywhere.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace korvel {

// Each method below takes exactly one draw from _random, so adding, dropping or reordering a call
// changes every later choice of that seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _random(seed) {}

    std::uint32_t Roll() { return _random(); }
    // The count must not be zero, as it divides: a roll of 17 with a count of 5 gives 2.
    int Below(std::size_t count) { return static_cast<int>(Roll() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    bool Chance(double odds) { return Fraction() < odds; }
    const auto& Pick(const auto& things) { return *std::next(std::begin(things), Below(std::size(things))); }

    template <class T>
    T Between(T least, T most) {
        // For whole numbers the conversion to T drops the fraction: Between(10, 20) at 0.57 gives
        // 15.
        return least + (most - least) * Fraction();
    }

    template <class T>
    T OneOf(std::initializer_list<T> values) {
        return Pick(values);
    }

private:
    double Fraction() { return static_cast<double>(_random()) / std::mt19937::max(); }

    std::mt19937 _random;
};

}  // namespace korvel
