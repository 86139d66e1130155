// The tests' own files, found in the source tree however a test program is started: by ctest, which runs it in
// tests/, or alone from any folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvel {

// A path under tests/, made absolute.
inline std::string TestFile(std::string_view path) {
    return (std::filesystem::path(KORVEL_TESTS_FOLDER) / path).string();
}

}  // namespace korvel
