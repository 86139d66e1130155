/*
 * Puts Qt's regular expressions behind an interface that counts in UTF-8 bytes. The constructor
 * rewrites the pattern's escapes, checks it and compiles a bounded form, which copies of a Regex
 * share. Searching goes through a Search, which converts the text to 16-bit units once, asks Qt
 * for one match at a time and maps the places back to bytes.
 */
#include "platform/regex.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <cctype>
#include <chrono>

#include <fmt/core.h>

#include "platform/text.h"

namespace korvel::platform {
namespace {

// Looked at after each match, so it limits a run of many matches as a whole; one long match is
// left to the step limit.
constexpr std::chrono::milliseconds kTimeOut{500};

// The matcher cannot be interrupted, but it counts its steps. It counts afresh at each starting place, so the pattern
// is anchored and skips ahead by itself: one budget then covers the whole search.
constexpr auto kBounded = R"((*LIMIT_MATCH=20000000)\G(?s:.*?)\K(?:{}))";

QString ToQString(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    return QStringView(units).toString();
}

std::string ToStdString(QStringView text) {
    return ToUtf8(std::u16string_view(text.utf16(), text.size()));
}

// Walks over the matches in a text, keeping its place both in Qt's 16-bit units and in the caller's bytes.
class Search {
public:
    Search(const QRegularExpression& expression, std::string_view text, std::size_t from)
        : _expression(expression), _text(text), _subject(ToQString(text)), _byte(from) {
        _next = _unit = std::ssize(ToUtf16(text.substr(0, from)));
    }

    std::optional<RegexMatch> Next() {
        if (_next > _subject.size()) return std::nullopt;
        const QRegularExpressionMatch found = _expression.match(_subject, _next);
        // The pattern has compiled, so an invalid result means that the matcher gave up, which
        // must not pass for "no match".
        if (!found.isValid() || _deadline.hasExpired()) throw RegexTimeOut("The pattern took too long to match");
        if (!found.hasMatch()) return std::nullopt;

        // \K drops the skipped text from the match, so this is where the pattern itself began. The
        // start is mapped before the end, as ByteAt only goes forward.
        RegexMatch match{.position = ByteAt(found.capturedStart())};
        match.text = _text.substr(match.position, ByteAt(found.capturedEnd()) - match.position);
        for (int group = 1; group <= _expression.captureCount(); ++group) {
            match.groups.push_back(ToStdString(found.capturedView(group)));
        }
        _next = found.capturedEnd();
        // An empty match would be found again at the same place, so one whole character is stepped
        // over. "x*" on "ab" matches at 0, 1 and 2; then `_next` is 3 and the walk ends.
        if (match.text.empty()) _next += _next < _subject.size() && _subject.at(_next).isHighSurrogate() ? 2 : 1;
        return match;
    }

private:
    // Goes on from the last place asked for. In "é", an emoji and "x", unit 3 is byte 6: 2 for the
    // é and 2 for each half of the emoji's pair.
    std::size_t ByteAt(qsizetype unit) {
        for (; _unit < unit && _byte < _text.size(); ++_unit) {
            const QChar character = _subject.at(_unit);
            // A bad byte becomes U+FFFD in the converted text but is one byte here, while a real
            // U+FFFD is three.
            const bool wasBadByte = character == QChar::ReplacementCharacter && _text.substr(_byte, 3) != "\uFFFD";
            _byte += wasBadByte ? 1 : character.isSurrogate() ? 2 : ToUtf8(character.unicode()).size();
        }
        return _byte;
    }

    const QRegularExpression& _expression;
    std::string_view _text;
    QString _subject;
    std::size_t _byte;
    qsizetype _unit = 0;
    qsizetype _next = 0;
    QDeadlineTimer _deadline{kTimeOut};
};

QRegularExpression Compile(std::string_view pattern) {
    QRegularExpression expression(ToQString(pattern), QRegularExpression::UseUnicodePropertiesOption);
    if (!expression.isValid()) throw RegexError("Invalid pattern: " + expression.errorString().toStdString());
    return expression;
}

// Servers write a character as \uFFFF, which this matcher spells \x{FFFF}.
std::string WithHexEscapes(std::string_view pattern) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i).starts_with("\\u") && i + 6 <= pattern.size()) {
            result += fmt::format("\\x{{{}}}", pattern.substr(i + 2, 4));
            i += 5;
        } else {
            result += pattern[i];
            if (pattern[i] == '\\' && i + 1 < pattern.size()) result += pattern[++i];
        }
    }
    return result;
}

}  // namespace

struct Regex::Compiled {
    QRegularExpression expression;
};

Regex::Regex(std::string_view pattern) {
    const std::string source = WithHexEscapes(pattern);
    Compile(source);  // alone first: "a)(b" would pass once it is wrapped
    _compiled = std::make_shared<Compiled>(Compile(fmt::format(kBounded, source)));
}

std::string Regex::Escape(std::string_view text) {
    std::string pattern;
    for (const unsigned char byte : text) {
        // A backslash before a letter or digit would give it a meaning, as in \d, and one inside a
        // UTF-8 sequence would split the character. "1.5" becomes "1\.5".
        if (byte < 0x80 && !std::isalnum(byte)) pattern += '\\';
        pattern += static_cast<char>(byte);
    }
    return pattern;
}

bool Regex::IsMatch(std::string_view text) const {
    return Find(text).has_value();
}

std::optional<RegexMatch> Regex::Find(std::string_view text, std::size_t from) const {
    if (from > text.size()) return std::nullopt;
    return Search(_compiled->expression, text, from).Next();
}

std::vector<RegexMatch> Regex::FindAll(std::string_view text) const {
    std::vector<RegexMatch> matches;
    Search search(_compiled->expression, text, 0);
    while (auto match = search.Next()) matches.push_back(std::move(*match));
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const RegexMatch&) { return std::string(replacement); });
}

// All matches are found before the first replacement is asked for, so a time-out comes before any
// callback runs. They are in order and do not overlap, which keeps each copied length from going
// below zero.
std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (const RegexMatch& match : FindAll(text)) {
        result.append(text.substr(copied, match.position - copied)).append(replacement(match));
        copied = match.End();
    }
    return result.append(text.substr(copied));
}

}  // namespace korvel::platform
