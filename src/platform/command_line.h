// The options of a program: "--flag", "--name VALUE" and "--name=VALUE".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::platform {

// Its text is one line for the user.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    struct Option {
        std::string name;       // "data-dir"
        std::string valueName;  // "DIR"; empty for a flag
        std::string help;
    };

    // "--help" is always known. Throws UsageError for an unknown option, a missing value or a stray argument.
    CommandLine(std::vector<Option> options, int argc, const char* const* argv);

    bool Has(std::string_view name) const;
    // The last one counts when an option is repeated.
    std::optional<std::string> Value(std::string_view name) const;
    // Throws UsageError unless the value is a whole number from `min` to `max`.
    std::optional<int> Int(std::string_view name, int min, int max) const;

    // The text for "--help".
    std::string Help(std::string_view program, std::string_view summary) const;

private:
    std::vector<Option> _options;
    std::map<std::string, std::string, std::less<>> _given;
};

}  // namespace korvel::platform
