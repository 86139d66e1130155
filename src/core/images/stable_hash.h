// The hash in the names of cached images. Those files outlive the program, so it must never change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace korvel {

inline std::int32_t StableHash(std::string_view text) {
    std::array<std::uint32_t, 2> sums{5381, 5381};
    const std::u16string units = platform::ToUtf16(text);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) sums[i % 2] = (sums[i % 2] * 33) ^ units[i];
    return static_cast<std::int32_t>(sums[0] + sums[1] * 1566083941);
}

}  // namespace korvel
