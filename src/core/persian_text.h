// Keyboards differ in how they spell Persian letters and digits. These bring a text to one spelling.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

// Arabic kaf and yeh, and the shaped forms of kaf, become the Persian letters.
std::string FixPersianChars(std::string_view text);

// Persian and Arabic digits become Latin ones. Keycap emoji, which could spell a phone number, become "*".
std::string ConvertToEnglishNumbers(std::string_view text);

}  // namespace korvel
