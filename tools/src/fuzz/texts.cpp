// The text formatter with the game's own placeholders, on arguments of every kind.

#include <limits>

#include "core/localization/formatters.h"
#include "engine/localization.h"
#include "platform/assets.h"
#include "target.h"

namespace korvel::fuzz {

// Takes the English texts of the game that hold a brace, as the others have no placeholder to
// start from.
std::vector<std::string> Seeds() {
    std::vector<std::string> patterns;
    for (const auto& file : platform::ListAssets("assets/strings")) {
        for (const auto& [key, entry] : StringTable::Parse(platform::ReadAsset(file)).entries) {
            if (entry.at("en").find('{') != std::string::npos) patterns.push_back(entry.at("en"));
        }
    }
    return patterns;
}

void Feed(std::string_view input) {
    // A static, so the custom formatters are added once to the shared formatter, on the first
    // input.
    static const TextFormatter& formatter = []() -> TextFormatter& {
        AddCustomFormatters(Strings().Formatter(), [] { return LiveValues(); });
        return Strings().Formatter();
    }();
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    // One text holds a placeholder itself, and the numbers and times reach the ends of their types
    // or far past them, where conversions overflow.
    static const FormatArgs arguments{1,          "سلام {0}",  true,           90s,   -2.5,
                                      Int::min(), Long::min(), Seconds(1e300), 1e300, FormatArg()};
    // FormatError is the refusal allowed for a bad pattern. When Format throws it, Check is not
    // reached for that input.
    try {
        formatter.Format(input, arguments);
        formatter.Check(input);
    } catch (const FormatError&) {
    }
}

}  // namespace korvel::fuzz
