/*
 * Converts between UTF-8, UTF-16 and code points, and builds the text helpers on that.
 * TakeCodePoint is the one decoder, called in a loop until its view is empty, and ToUtf8 for a
 * single code point is the one encoder; both put U+FFFD in place of what is not a valid code
 * point. Trimming and changes of case decode, work and encode again, so they also repair malformed
 * input. Split, Join, ReplaceAll and the number parsers work on the bytes as they are.
 */
#include "platform/text.h"

#include <QString>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace korvel::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && !QChar::isSurrogate(codePoint);
}

// Written out because Qt's decoder drops a leading U+FEFF, and a name or message must come back as it went in.
char32_t TakeCodePoint(std::string_view& text) {
    // The smallest code point that needs each length, indexed by size. It refuses overlong forms:
    // C0 80 decodes to 0, which is below 0x80. The first two entries only fill the places of sizes
    // that do not get that far.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // Needs text that is not empty. The lead is taken before any check, so each call moves on and
    // the callers' loops end. On a failure only this byte is used up: E2 82 41 reads as U+FFFD,
    // U+FFFD, 'A'.
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a sequence. A single
    // one marks a continuation byte, which cannot start anything.
    const std::size_t size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4 || text.size() < size - 1) return kReplacement;

    // Keeps the payload bits of the lead, for size 3 the low four. E2 82 AC goes from 2 to 0x82 to
    // 0x20AC, six bits a byte.
    char32_t codePoint = lead & (0x7F >> size);
    for (const char next : text.substr(0, size - 1)) {
        if ((next & 0xC0) != 0x80) return kReplacement;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    if (codePoint < kSmallest[size] || !IsScalarValue(codePoint)) return kReplacement;
    text.remove_prefix(size - 1);
    return codePoint;
}

// Maps one code point to one, so the count stays the same though the bytes may not: 'ß' cannot
// become "SS" in upper case.
std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string codePoints = ToCodePoints(text);
    std::ranges::transform(codePoints, codePoints.begin(), map);
    return ToUtf8(codePoints);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    // from_chars takes a minus but no plus. "+-5" is left whole so that it fails, instead of
    // passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses text left over, as in "12a", and the "inf" and "nan" that from_chars accepts for a
    // double.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        // fromUcs4 gives one unit, or a surrogate pair above U+FFFF: U+1F600 becomes D83D DE00.
        for (const char16_t unit : QChar::fromUcs4(TakeCodePoint(text))) units += unit;
    }
    return units;
}

std::string ToUtf8(char32_t codePoint) {
    if (!IsScalarValue(codePoint)) codePoint = kReplacement;
    if (codePoint < 0x80) return {static_cast<char>(codePoint)};
    const int size = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    std::string bytes(size, '\0');
    // Fills from the last byte backwards, six bits each, until only the lead's bits remain.
    for (int i = size - 1; i > 0; --i, codePoint >>= 6) bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    // The shift puts `size` one bits at the top of the low byte, and the cast drops the rest. For
    // U+20AC the loop leaves 2, and 0xE0 | 2 gives E2.
    bytes[0] = static_cast<char>(0xFF00 >> size | codePoint);
    return bytes;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) text += ToUtf8(codePoint);
    return text;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // A surrogate without its partner falls through to ToUtf8, which replaces it.
        if (QChar::isHighSurrogate(codePoint) && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1])) {
            codePoint = QChar::surrogateToUcs4(units[i], units[i + 1]);
            ++i;
        }
        text += ToUtf8(codePoint);
    }
    return text;
}

std::size_t Length(std::string_view text) {
    return ToCodePoints(text).size();
}

bool IsLetter(char32_t codePoint) {
    return QChar::isLetter(codePoint);
}

bool IsDigit(char32_t codePoint) {
    return QChar::isDigit(codePoint);
}

bool IsWhiteSpace(char32_t codePoint) {
    return QChar::isSpace(codePoint);
}

bool IsInvisible(char32_t codePoint) {
    // By these categories an ordinary space, a tab and a line break count as invisible too.
    switch (QChar::category(codePoint)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
    }
    // Letters and symbols that fonts draw empty, and the selectors that only change the one before them.
    constexpr char32_t kBlank[] = {U'\u034F', U'\u115F', U'\u1160', U'\u2800', U'\u3164', U'\uFFA0'};
    return std::ranges::find(kBlank, codePoint) != std::end(kBlank) || (codePoint >= 0xFE00 && codePoint <= 0xFE0F) ||
           (codePoint >= 0xE0100 && codePoint <= 0xE01EF);
}

bool IsBidiControl(char32_t codePoint) {
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

std::string Trim(std::string_view text) {
    std::u32string codePoints = ToCodePoints(text);
    while (!codePoints.empty() && IsWhiteSpace(codePoints.back())) codePoints.pop_back();
    // Text of white space only is already empty here, and erasing an empty range does nothing.
    codePoints.erase(codePoints.begin(), std::ranges::find_if_not(codePoints, IsWhiteSpace));
    return ToUtf8(codePoints);
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(ToCodePoints(text), IsWhiteSpace);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is ruled out first, since it would be found at 0 for ever. "a,,b" gives
    // "a", "" and "b".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from left to right and the new text is not searched again: "aaa" with "aa"
    // to "b" gives "ba".
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, QChar::toLower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, QChar::toUpper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        // Folds one code point to one, so "ß" and "ss" differ. Malformed bytes all read as U+FFFD
        // and so equal each other.
        if (QChar::toCaseFolded(TakeCodePoint(a)) != QChar::toCaseFolded(TakeCodePoint(b))) return false;
    }
    return a.empty() && b.empty();
}

std::optional<int> ParseInt(std::string_view text) {
    // The type sets the range: "2147483648" gives nothing here but is a number to ParseInt64.
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    // Exponents are accepted, as in "1e5", while "1e999" is out of range and gives nothing.
    return Parse<double>(text);
}

}  // namespace korvel::platform
