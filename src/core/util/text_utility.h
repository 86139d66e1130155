// Small operations on texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

namespace TextUtility {
std::string GetColorRichText(std::string_view text, std::string_view color);
std::string GetBoldRichText(std::string_view text);
}  // namespace TextUtility

namespace NumberCharacterConverter {
// Persian and Arabic digits become Latin ones, and keycap emoji "*".
std::string ConvertToEnglishNumbers(std::string_view input);
}  // namespace NumberCharacterConverter

// Cuts a text at blanks into lines of at most `maxLen` characters.
class WordWraper {
public:
    explicit WordWraper(int maxLen);

    // Of a word that is too long, the last `maxLen` characters make one line and all before them another.
    std::vector<std::string> SplitByLength(std::string_view input) const;

private:
    std::size_t _maxLen;
};

}  // namespace korvel
