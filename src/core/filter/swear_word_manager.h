// Keeps bad words and phone numbers out of chat messages and player names, by the lists of the last login.
#pragma once

#include <string>
#include <string_view>

#include "core/filter/word_filter.h"

namespace korvel::SwearWordManager {

enum class Location { Chat, PlayerName };

struct FilterModes {
    SwearWordFilterMode chat = SwearWordFilterMode::Strict;
    SwearWordFilterMode playerName = SwearWordFilterMode::Strict;
};

// Builds the filters from the preference "SwearWordsJson", else the built-in lists, and from the server's
// phone-number pattern. Until the first call everything passes.
void LoadDataGenerateRegex(FilterModes modes);

// Each reads Persian and Arabic digits as Latin ones, and returns them so.
// A search that takes too long throws, which abandons the caller's action.
bool IsBadString(std::string_view input, Location location);
std::string FilterBadWords(std::string_view input, Location location, std::string_view replacement);
bool IsPhoneNumber(std::string_view input);
std::string FilterPhoneNumbers(std::string_view input, std::string_view replacement);

}  // namespace korvel::SwearWordManager
