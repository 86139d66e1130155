/*
 * Expands a pattern into text by recursion. Format opens an Expansion for the whole pattern, Walk
 * cuts it into plain text and placeholders, and each placeholder gets an Expansion one level
 * deeper that finds its value and offers itself to the formatters. A formatter writes a choice
 * back through the two-argument Write, which walks that choice in turn. All levels append to one
 * output string, so the length limit covers the whole.
 */
#include "engine/text_format.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace korvel {
namespace {

constexpr int kMaxDepth = 8;
constexpr std::size_t kMaxLength = 1 << 16;
constexpr auto kNowhere = std::string_view::npos;

// Views into the pattern, which must outlive them.
struct Placeholder {
    std::string_view selector, name, options, format;
};

// The place of the first `wanted` that is neither escaped nor inside a placeholder.
std::size_t FindOutside(std::string_view text, char wanted) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Tested before the depth changes, so that the '}' that closes the current placeholder is
        // found and not counted.
        if (text[i] == wanted && depth == 0) return i;
        if (text[i] == '\\') {
            ++i;
        } else {
            depth += (text[i] == '{') - (text[i] == '}');
        }
    }
    return kNowhere;
}

// Takes the text before the separator, and the separator, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator the head is all of the text; the minimum below then empties `text` and
    // keeps the prefix from running one past its end.
    const auto head = text.substr(0, FindOutside(text, separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::vector<std::string_view> Split(std::string_view list) {
    // An empty list has no parts, but "a|" has two, the second empty.
    if (list.empty()) return {};
    std::vector<std::string_view> parts;
    while (FindOutside(list, '|') != kNowhere) parts.push_back(TakeUntil(list, '|'));
    parts.push_back(list);
    return parts;
}

// For "0:choose(1|2):a|b|c" the selector is "0", the name "choose", the options "1|2" and the
// format "a|b|c". Further colons in the format are plain text.
Placeholder ParsePlaceholder(std::string_view body) {
    const auto selector = TakeUntil(body, ':');
    auto call = TakeUntil(body, ':');
    if (call.find('(') != kNowhere) {
        if (!call.ends_with(')')) throw FormatError("the options lack their ')'");
        call.remove_suffix(1);
    }
    const auto name = TakeUntil(call, '(');
    return {.selector = selector, .name = name, .options = call, .format = body};
}

void Walk(std::string_view pattern, int depth, auto onText, auto onPlaceholder) {
    if (depth > kMaxDepth) throw FormatError("formats are nested too deeply");
    while (!pattern.empty()) {
        const auto special = pattern.find_first_of("{}\\");
        onText(pattern.substr(0, special));
        if (special == kNowhere) return;

        const char mark = pattern[special];
        pattern.remove_prefix(special + 1);
        // A backslash at the very end has nothing to escape and falls through to the error, as do
        // a '}' without an opening and a '{' without its end.
        if (mark == '\\' && !pattern.empty()) {
            onText(pattern[0] == 'n' ? "\n" : pattern.substr(0, 1));
            pattern.remove_prefix(1);
        } else if (mark == '{' && FindOutside(pattern, '}') != kNowhere) {
            onPlaceholder(ParsePlaceholder(TakeUntil(pattern, '}')));
        } else {
            throw FormatError(fmt::format("a stray '{}'", mark));
        }
    }
}

std::optional<int> ParseInt(std::string_view text) {
    if (text.empty()) return {};
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number that fits: "12x" and "99999999999" both give none, which
    // makes them words when they are selectors.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<double> Number(const FormatArg& value) {
    if (const auto* number = value.As<int>()) return *number;
    if (const auto* number = value.As<std::int64_t>()) return static_cast<double>(*number);
    if (const auto* number = value.As<double>()) return *number;
    if (const auto* span = value.As<Seconds>()) return span->count();
    return {};
}

std::string Clock(Seconds span) {
    // Caps the span before the cast, which would be undefined for a double beyond the integer's
    // range. Negative spans read "00:00"; 3847.9s drops its fraction and reads "1:04:07".
    const auto total = span > 0s ? static_cast<std::int64_t>(std::min(span.count(), 1e15)) : 0;
    if (total < 3600) return fmt::format("{:02}:{:02}", total / 60, total % 60);
    return fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

bool WriteEither(FormatRequest& request, bool first) {
    if (request.choices.size() != 2) return false;
    request.Write(request.choices[first ? 0 : 1], request.value);
    return true;
}

bool Grouped(FormatRequest& request) {
    const auto* small = request.value.As<int>();
    const auto* large = request.value.As<std::int64_t>();
    request.Write(small ? GroupDigits(*small) : large ? GroupDigits(*large) : request.value.ToString());
    return true;
}

bool If(FormatRequest& request) {
    const FormatArg& value = request.value;
    // Text and `true` have no number, and none is unequal to 0.0, so the text "0" picks the first
    // choice.
    return WriteEither(request, value != FormatArg(false) && value != FormatArg("") && Number(value) != 0.0);
}

bool Plural(FormatRequest& request) {
    // Compares what would be printed, so 1.0 counts as one, while the flag `true` reads "True" and
    // does not.
    return WriteEither(request, request.value.ToString() == "1");
}

bool Choose(FormatRequest& request) {
    request.Write(request.ChoiceFor(request.value.ToString()), request.value);
    return true;
}

bool Below(FormatRequest& request) {
    const auto number = Number(request.value);
    const auto limit = request.options.size() == 1 ? ParseInt(request.options[0]) : std::nullopt;
    // "below(10)" with the value 10 picks the second choice. A value without a number, or a limit
    // that is no integer, answers false.
    return number && limit && WriteEither(request, *number < *limit);
}

}  // namespace

std::string GroupDigits(std::int64_t number) {
    std::string text = std::to_string(number);
    // Works from the right, so each insertion leaves the places still to come untouched. The bound
    // is 1 for a negative number, which keeps "-500" from becoming "-,500".
    for (auto at = std::ssize(text) - 3; at > (number < 0); at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

std::string FormatArg::ToString() const {
    struct {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        // Seven digits hide the noise of a float widened to double: 0.1f reads "0.1".
        std::string operator()(double number) const { return fmt::format("{:.7g}", number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(Seconds span) const { return Clock(span); }
    } toText;
    return std::visit(toText, _value);
}

std::string_view FormatRequest::ChoiceFor(std::string_view key) const {
    const std::size_t names = options.size();
    if (choices.size() < names) throw FormatError(fmt::format("You must specify at least {} choices", names));
    if (choices.size() > names + 1) {
        throw FormatError(fmt::format("You cannot specify more than {} choices", names + 1));
    }
    // With options "1|2" and choices "a|b|c", the key "2" is at place 1 and gives "b"; "7" is not
    // found, so its place is 2, the spare "c". Without a spare that place is past the end, and the
    // next test throws.
    const auto place = static_cast<std::size_t>(std::ranges::find(options, key) - options.begin());
    if (place == choices.size()) {
        throw FormatError(fmt::format(R"("{}" is not a valid choice, and a "default" choice was not supplied)", key));
    }
    return choices[place];
}

// One placeholder being written; the whole pattern is the outermost.
class TextFormatter::Expansion final : public FormatRequest {
public:
    Expansion(const TextFormatter& formatter, const FormatArgs& args, std::string& output, int depth)
        : _formatter(formatter), _args(args), _output(output), _depth(depth) {}

    // Takes the text as it is: braces in an argument stay braces, because nothing here walks them.
    void Write(std::string_view text) override {
        if (_output.size() + text.size() > kMaxLength) throw FormatError("the text is too long");
        _output += text;
    }

    void Write(std::string_view format, const FormatArg& current) override {
        Walk(
            format, _depth, [&](std::string_view text) { Write(text); },
            [&](const Placeholder& placeholder) {
                // A new Expansion, so the outer request keeps its value and lists while its
                // formatter is still writing.
                Expansion(_formatter, _args, _output, _depth + 1).Expand(placeholder, current);
            });
    }

private:
    void Expand(const Placeholder& placeholder, const FormatArg& current) {
        const auto index = ParseInt(placeholder.selector);
        const bool isWord = !index && !placeholder.selector.empty();
        if (index) {
            // A widget may show its text before the arguments arrive.
            const auto place = static_cast<std::size_t>(*index);
            if (place >= _args.size() || _args[place].IsEmpty()) return;
            value = _args[place];
        } else {
            value = isWord ? placeholder.selector : current;
        }
        options = Split(placeholder.options);
        choices = Split(placeholder.format);

        // Only words of the pattern go to the nameless formatters, or a player's name could pose as one.
        if (placeholder.name.empty() && !isWord) return Write(value.ToString());
        // In the order they were added, the built-in ones first. An added formatter with a
        // built-in name gets just what that one declines.
        for (const auto& [name, formatter] : _formatter._formatters) {
            if (name == placeholder.name && formatter(*this)) return;
        }
        throw FormatError(fmt::format("no formatter takes {{{}:{}}}", placeholder.selector, placeholder.name));
    }

    const TextFormatter& _formatter;
    const FormatArgs& _args;
    std::string& _output;
    int _depth;
};

TextFormatter::TextFormatter()
    : _formatters{{"n", Grouped}, {"if", If}, {"plural", Plural}, {"choose", Choose}, {"below", Below}} {}

void TextFormatter::Add(std::string name, Formatter formatter) {
    // Expand loops over this vector, so a formatter must not add another while it runs.
    _formatters.emplace_back(std::move(name), std::move(formatter));
}

std::string TextFormatter::Format(std::string_view pattern, const FormatArgs& args) const {
    std::string output;
    Expansion(*this, args, output, 0).Write(pattern, args.empty() ? FormatArg() : args.front());
    return output;
}

void TextFormatter::Check(std::string_view pattern) const {
    const auto check = [this](const auto& self, std::string_view format, int depth) -> void {
        const auto checkPlaceholder = [&](const Placeholder& placeholder) {
            const auto isNamed = [&](const auto& entry) { return entry.first == placeholder.name; };
            if (!placeholder.name.empty() && std::ranges::none_of(_formatters, isNamed)) {
                throw FormatError(fmt::format("there is no formatter \"{}\"", placeholder.name));
            }
            self(self, placeholder.format, depth + 1);
        };
        // Walk takes '|' for plain text, so one pass goes through all choices of a placeholder. No
        // formatter runs, so a wrong number of choices goes unnoticed here.
        Walk(format, depth, [](std::string_view) {}, checkPlaceholder);
    };
    check(check, pattern, 0);
}

}  // namespace korvel
