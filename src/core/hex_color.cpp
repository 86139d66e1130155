/*
 * Reads a hash sign and one or two hex digits per channel into a colour of floats, and falls back
 * to the default Color on any misfit.
 */
#include "core/hex_color.h"

#include <array>
#include <charconv>

namespace korvel {

Color HexToColor(std::string_view hex) {
    if (!hex.starts_with('#')) return {};
    hex.remove_prefix(1);
    // Five or seven digits count as two per channel and then fail the length test below.
    const std::size_t width = hex.size() > 4 ? 2 : 1;
    if (hex.size() != 3 * width && hex.size() != 4 * width) return {};

    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / width; ++i) {
        const std::string_view digits = hex.substr(i * width, width);
        unsigned value = 0;
        // Stopping before the end means a character that is no hex digit, as in "1G".
        if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return {};
        // Both widths reach full strength: "F" is 15 / 15 and "FF" is 255 / 255. Alpha stays 1
        // unless it is given.
        channels[i] = value / (width == 1 ? 15.f : 255.f);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace korvel
