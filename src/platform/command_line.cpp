/*
 * Parses the arguments once, in the constructor, into a map from option name to text, which the
 * getters then read. Bad spelling and missing values throw there, while a number's range is
 * checked only when Int asks for it. Help is built from the same option list that parsing uses.
 */
#include "platform/command_line.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/text.h"

namespace korvel::platform {

CommandLine::CommandLine(std::vector<Option> options, int argc, const char* const* argv)
    : _options(std::move(options)) {
    // Added last, so it closes the help text. It is parsed like any other flag: the caller has to
    // ask Has("help"), and a bad argument beside it still throws.
    _options.push_back({"help", "", "Show this text"});
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        const std::string_view spelt = argument.substr(0, equals);
        const auto option = std::ranges::find(_options, spelt, [](const Option& known) { return "--" + known.name; });
        if (option == _options.end()) throw UsageError(fmt::format("unknown option '{}' (see --help)", spelt));

        std::string value;
        if (option->valueName.empty()) {
            if (equals != argument.npos) throw UsageError(fmt::format("{} takes no value", spelt));
        } else {
            if (equals != argument.npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
                // Taking the next argument advances `i`, so it is not parsed as an option itself.
                // "-5" is taken as a value, but one that starts with "--" has to be joined by "=".
                value = argv[++i];
            }
            // Also reached by "--name=", whose value is empty.
            if (value.empty())
                throw UsageError(fmt::format("{} needs a value: {} {}", spelt, spelt, option->valueName));
        }
        // A flag is stored with an empty text, so Value tells it from an option that was not
        // given.
        _given[option->name] = value;
    }
}

bool CommandLine::Has(std::string_view name) const {
    return _given.contains(name);
}

std::optional<std::string> CommandLine::Value(std::string_view name) const {
    const auto given = _given.find(name);
    return given == _given.end() ? std::nullopt : std::optional(given->second);
}

std::optional<int> CommandLine::Int(std::string_view name, int min, int max) const {
    const std::optional<std::string> value = Value(name);
    if (!value) return std::nullopt;
    const std::optional<int> number = ParseInt(*value);
    if (!number || *number < min || *number > max) {
        throw UsageError(fmt::format("--{} needs a whole number from {} to {}, not '{}'", name, min, max, *value));
    }
    return number;
}

std::string CommandLine::Help(std::string_view program, std::string_view summary) const {
    const auto usage = [](const Option& option) { return fmt::format("--{} {}", option.name, option.valueName); };
    std::size_t width = 0;
    // The widest usage sets the column: beside "--data-dir DIR", 14 characters, the shorter
    // "--help " is padded to 14.
    for (const Option& option : _options) width = std::max(width, usage(option).size());

    std::string help = fmt::format("Usage: {} [options]\n{}\n\n", program, summary);
    for (const Option& option : _options) help += fmt::format("  {:{}}  {}\n", usage(option), width, option.help);
    return help;
}

}  // namespace korvel::platform
