/*
 * Searches a text with one configured pattern, first as given and then reversed, and masks what it
 * finds. The masking runs in the direction that matched, and a reversed hit is turned back
 * afterwards. Without a compiled pattern no search succeeds, so Filter hands the text back as it
 * came.
 */
#include "core/filter/phone_number_filter.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/text.h"

namespace korvel {
namespace {

using platform::RegexMatch;

// Up to this length a lone number is a score or a price.
constexpr std::size_t kLongestHarmlessNumber = 6;

// Turns code points round, not bytes, or a letter of several bytes would become invalid UTF-8.
std::string ReverseString(std::string_view text) {
    std::u32string codePoints = platform::ToCodePoints(text);
    std::ranges::reverse(codePoints);
    return platform::ToUtf8(codePoints);
}

}  // namespace

PhoneNumberFilter::PhoneNumberFilter(std::string_view pattern) {
    try {
        if (!platform::IsBlank(pattern)) _pattern.emplace(pattern);
    } catch (const platform::RegexError& error) {
        Log::Warning("Phone numbers are not filtered. {}", error.what());
    }
}

bool PhoneNumberFilter::IsPhoneNumber(std::string_view text) const {
    return HoldsNumber(text) || HoldsNumber(ReverseString(text));
}

std::string PhoneNumberFilter::Filter(std::string_view text, std::string_view replacement) const {
    if (HoldsNumber(text)) return Mask(text, replacement);
    // The replacement goes in backwards, since the last reversal turns it too: "[x]" is inserted
    // as "]x[" and comes out as "[x]".
    const std::string reversed = ReverseString(text);
    return HoldsNumber(reversed) ? ReverseString(Mask(reversed, ReverseString(replacement))) : std::string(text);
}

// Several short matches count too: they are a number written in pieces. An empty match is no piece.
bool PhoneNumberFilter::HoldsNumber(std::string_view text) const {
    if (!_pattern) return false;
    auto matches = _pattern->FindAll(text);
    std::erase_if(matches, [](const RegexMatch& match) { return match.text.empty(); });
    // A lone match "123456" passes and "1234567" does not, while "12" and "34" found apart count
    // at once.
    if (matches.size() != 1) return !matches.empty();
    return platform::Length(platform::Trim(matches.front().text)) > kLongestHarmlessNumber;
}

std::string PhoneNumberFilter::Mask(std::string_view text, std::string_view replacement) const {
    // Runs only after HoldsNumber said yes, so the pattern is set.
    return _pattern->Replace(
        text, [&](const RegexMatch& match) { return std::string(match.text.empty() ? "" : replacement); });
}

}  // namespace korvel
