// The referral code, and the checks of a code that a player types; free of widgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::invite_rules {

// A letter, A for prefix 0, and the player's id. None for a prefix beyond the alphabet.
std::optional<std::string> ReferralCode(int invitePrefix, int playerId);

// The toast that refuses a typed code, or null when it may be sent (trimmed). The script is judged on the trimmed
// text, the form on the text as typed and upper-cased, so a leading space is an incorrect code.
const char* ObjectionTo(std::string_view typed);

}  // namespace korvel::invite_rules
