// The selected language, and the texts and pictures that depend on it. See docs/strings.md.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/string_table.h"
#include "engine/text_format.h"

namespace korvel {

inline constexpr std::string_view kPersian = "fa";
inline constexpr std::string_view kEnglish = "en";

class Localization {
public:
    Localization();

    // The text of `key` in assets/strings/<table>.ini. A missing or malformed one logs an error and reads as empty.
    std::string Get(std::string_view table, std::string_view key, const FormatArgs& args = {});
    // For keys that come from outside.
    bool Has(std::string_view table, std::string_view key);

    const std::string& Locale() const { return _locale; }
    bool IsRightToLeft() const { return _locale == kPersian; }
    // Raises `Changed` unless that locale is already selected. Throws for one that we do not ship.
    void Select(std::string_view code);

    TextFormatter& Formatter() { return _formatter; }

    Event<> Changed;

private:
    const StringTable& Table(std::string_view name);
    bool WriteDuration(FormatRequest& request);

    std::string _locale{kPersian};
    std::map<std::string, StringTable, std::less<>> _tables;
    TextFormatter _formatter;
};

Localization& Strings();

}  // namespace korvel
