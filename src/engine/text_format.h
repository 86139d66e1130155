// Expands the placeholders of a text: "{0} won", "{0:plural:one trick|{} tricks}". See docs/strings.md.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/time.h"

namespace korvel {

// One value for a placeholder. An enumerator counts as its number.
class FormatArg {
public:
    FormatArg() = default;
    template <std::same_as<bool> Bool>  // A template, so that no pointer turns into a flag.
    FormatArg(Bool flag) : _value(flag) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    FormatArg(Integer number)
        : _value(static_cast<std::conditional_t<sizeof(int) < sizeof(Integer), std::int64_t, int>>(number)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArg(Enum member) : _value(static_cast<int>(member)) {}
    FormatArg(double number) : _value(number) {}
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(std::string(text)) {}
    template <class Rep, class Period>
    FormatArg(std::chrono::duration<Rep, Period> span) : _value(Seconds(span)) {}

    // Null unless the value is exactly of that type.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_value);
    }
    bool IsEmpty() const { return _value.index() == 0; }

    // A flag reads "True" or "False", a time span "04:07" or "1:04:07".
    std::string ToString() const;

    bool operator==(const FormatArg&) const = default;

private:
    std::variant<std::monostate, bool, int, std::int64_t, double, std::string, Seconds> _value;
};

using FormatArgs = std::vector<FormatArg>;

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The placeholder "{value:name(options):choices}" as its formatter sees it. Both lists are split at "|".
class FormatRequest {
public:
    FormatArg value;
    std::vector<std::string_view> options;
    std::vector<std::string_view> choices;

    virtual void Write(std::string_view text) = 0;
    // Expands a nested format, in which "{}" stands for `current`.
    virtual void Write(std::string_view format, const FormatArg& current) = 0;

    // The choice at the place of `key` among the options, or else the one spare choice. Throws FormatError.
    std::string_view ChoiceFor(std::string_view key) const;

protected:
    ~FormatRequest() = default;
};

class TextFormatter {
public:
    // Answers false, having written nothing, to leave the placeholder to the next formatter of that name.
    using Formatter = std::function<bool(FormatRequest&)>;

    // Starts with "n", "if", "plural", "choose" and "below".
    TextFormatter();

    // A formatter with the empty name is offered the placeholders that name none.
    void Add(std::string name, Formatter formatter);

    // Throws FormatError. Depth and length are bounded, whatever the pattern. Arguments are never expanded.
    std::string Format(std::string_view pattern, const FormatArgs& args = {}) const;

    // Throws FormatError when any branch of the pattern is malformed or names an unknown formatter.
    void Check(std::string_view pattern) const;

private:
    class Expansion;
    std::vector<std::pair<std::string, Formatter>> _formatters;
};

// 12500 reads "12,500".
std::string GroupDigits(std::int64_t number);

}  // namespace korvel
