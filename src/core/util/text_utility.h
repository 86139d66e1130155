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

// Another player's text (a name, a table's name, a chat message) made safe to stand beside other text. Each line goes
// into a first-strong isolate, so that its direction cannot reorder what stands around it, and the embeddings,
// overrides and isolates inside are dropped, so that it shows in the order in which it was written.
std::string Isolated(std::string_view text);

// How another player's name shows: isolated, or the empty seat's dashes when nothing of it would show.
std::string ShownName(std::string_view name);
inline constexpr char kNoName[] = "--------";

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
