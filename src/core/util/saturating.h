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

// A Unix time in milliseconds from the server, kept to the years that a game can mean (1970 to 2400) before any
// arithmetic, so that the difference of two such times, or of one and the clock, always fits.
constexpr std::int64_t PlausibleUnixMilliseconds(std::int64_t time) {
    constexpr std::int64_t kLatest = 13'569'465'600'000;  // 2400-01-01
    return std::clamp<std::int64_t>(time, 0, kLatest);
}

}  // namespace korvel
