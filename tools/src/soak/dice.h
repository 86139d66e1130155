// Seeded choices. The standard distributions differ between libraries, and a seed must mean the same everywhere.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace korvel::soak {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : _random(seed) {}

    int Below(int limit) { return static_cast<int>(_random() % limit); }
    bool Chance(double odds) { return Fraction() < odds; }

    template <class T>
    T Between(T least, T most) {
        return least + (most - least) * Fraction();
    }

    template <class T>
    T OneOf(std::initializer_list<T> values) {
        return values.begin()[_random() % values.size()];
    }

private:
    double Fraction() { return static_cast<double>(_random()) / std::mt19937::max(); }

    std::mt19937 _random;
};

}  // namespace korvel::soak
