/*
 * Builds a player's own referral code and judges a typed one by its characters and form alone;
 * whether a well-formed code belongs to anyone is left to the server's reply.
 */
#include "social/invite/invite_rules.h"

#include <algorithm>

#include "core/statics.h"
#include "platform/text.h"

namespace korvel::invite_rules {
namespace {

bool IsLatinDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Prefix 2 and player 417 give "C417".
std::optional<std::string> ReferralCode(int invitePrefix, int playerId) {
    const std::string letter = SettingsBag::AlphabetPrefix(invitePrefix);
    if (letter.empty()) return std::nullopt;
    return letter + std::to_string(playerId);
}

const char* ObjectionTo(std::string_view typed) {
    const std::string trimmed = platform::Trim(typed);
    // An empty text passes this test, since all_of holds for no characters, so it reaches the next
    // check and gets the request to enter a code.
    if (!std::ranges::all_of(trimmed, [](char c) { return IsLatinLetter(c) || IsLatinDigit(c); })) {
        return "toast_set_phone_keyboard_to_english_string_value";
    }
    if (trimmed.empty()) return "toast_enter_referral_code_string_value";
    // "^[A-Z][0-9]\d*" on the upper-cased text: a letter and a digit open it, whatever follows.
    const bool formed = typed.size() >= 2 && IsLatinLetter(typed[0]) && IsLatinDigit(typed[1]);
    return formed ? nullptr : "toast_incorrect_referral_code_string_value";
}

}  // namespace korvel::invite_rules
