// Points and colours. The world has its origin in the centre of the screen, and y up.
#pragma once

#include <cstdint>

namespace korvel {

// A world distance of 2.5 is 250 layout units.
inline constexpr float kLayoutUnitsPerWorldUnit = 100;

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads 0xRRGGBB, ignores the bits above and leaves alpha at 1: 0xFF8000 gives r 1, g 128/255
    // (about 0.5) and b 0.
    static constexpr Color Rgb(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

// The weighted sum hits both ends exactly for finite values. `t` is not clamped: from 0 to 10, a
// `t` of 1.5 gives 15.
constexpr float Lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace korvel
