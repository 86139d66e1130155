// Arithmetic on numbers from the server, which may lie anywhere in their range. A result that does not fit becomes the
// nearest that does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvel {

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int AddSat(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SubSat(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

constexpr int MulSat(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

}  // namespace korvel
