// A sound in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time.h"

namespace korvel {

struct AudioClip {
    // Reads a 16-bit mono WAV file. Throws for anything else.
    static AudioClip Decode(std::string name, std::string_view wav);

    Seconds Length() const { return Seconds(static_cast<double>(samples.size()) / rate); }

    std::string name;
    int rate = 1;
    std::vector<std::int16_t> samples;
};

}  // namespace korvel
