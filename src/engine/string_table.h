// Reads a file of assets/strings: entries of "[key]", "fa = …" and "en = …".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct StringTable {
    using Entry = std::map<std::string, std::string, std::less<>>;  // The pattern of each locale.

    // A faulty line is noted and skipped, so that one slip does not blank a whole screen.
    static StringTable Parse(std::string_view file);

    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> faults;
};

}  // namespace korvel
