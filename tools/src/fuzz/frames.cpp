// The frame decoder, and the JSON that listeners get of each frame.

#include "realtime/wire.h"
#include "target.h"

namespace korvel::fuzz {

using namespace realtime;

std::vector<std::string> Seeds() {
    // The values need their widths: 70,000 does not fit in 16 bits, nor 2 to the 40th in 32.
    const DataObject scalars{{"null", Value()}, {"bool", true},  {"short", std::int16_t{-2}},
                             {"int", 70'000},   {"float", 0.5f}, {"long", std::int64_t{1} << 40},
                             {"double", 0.1},   {"text", "سلام"}};
    return {Encode(scalars), Encode({{"ids", IntArray{0, 53}}, {"rows", DataArray{scalars, 1}}, {"data", scalars}})};
}

void Feed(std::string_view input) {
    DataObject frame;
    try {
        frame = Decode(input);
    } catch (const DataError&) {
        return;
    }
    const std::string canonical = Encode(frame);
    // Compared with the first encoding and not with the input, which may differ from it. A
    // DataError here is no longer caught, so it fails the run.
    Require(Encode(Decode(canonical)) == canonical, "a frame survives the wire");
    DataObject::FromJson(frame.ToJson());
}

}  // namespace korvel::fuzz
