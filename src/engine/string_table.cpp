/*
 * Turns the text into a table one line at a time. A header line selects the entry that the
 * following lines fill, and faults are collected with their line number while parsing goes on.
 */
#include "engine/string_table.h"

#include <algorithm>

#include <fmt/core.h>

namespace korvel {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // In all-blank text both searches find nothing: the first cuts everything, and the second's
    // npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

StringTable StringTable::Parse(std::string_view file) {
    StringTable table;
    Entry* entry = nullptr;
    for (int number = 1; !file.empty(); ++number) {
        const auto length = std::min(file.find('\n'), file.size());
        const auto line = Trim(file.substr(0, length));
        file.remove_prefix(std::min(length + 1, file.size()));
        if (line.empty() || line.starts_with('#') || line.starts_with(';')) continue;

        const auto fault = [&](std::string_view what) {
            table.faults.push_back(fmt::format("line {}: {}: {}", number, what, line));
        };
        // The first equals sign splits, so a text may contain more: `en = a=b` gives `a=b`.
        const auto equals = line.find('=');
        if (line.starts_with('[') && line.ends_with(']')) {
            const auto [place, isNew] = table.entries.try_emplace(std::string(line.substr(1, line.size() - 2)));
            entry = &place->second;
            // Lines that follow still go into the first definition's entry.
            if (!isNew) fault("defined twice");
        } else if (!entry || equals == std::string_view::npos) {
            fault("neither a key nor a text of one");
        } else if (!entry->emplace(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))).second) {
            // The earlier text stays, as emplace does not overwrite.
            fault("translated twice");
        }
    }
    return table;
}

}  // namespace korvel
