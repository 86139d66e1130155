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

    Seconds Length() const { return Seconds(static_cast<double>(frames) / rate); }

    // What is left to say about a clip whose samples an output has copied.
    AudioClip Outline() const { return {.name = name, .rate = rate, .frames = frames}; }

    std::string name;
    int rate = 1;
    std::size_t frames = 0;
    std::vector<std::int16_t> samples;
};

}  // namespace korvel
