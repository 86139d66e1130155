/*
 * Wraps texts in rich-text tags or direction isolates, turns digits into Latin ones and cuts texts
 * into lines. Where single characters matter, the UTF-8 input is decoded to code points and
 * encoded again at the end, so lengths count code points, not bytes.
 */
#include "core/util/text_utility.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/text.h"

namespace korvel {
namespace {

// The length of the longest run at the start of `text` that fits a line and ends at white space or with the text.
std::size_t LongestLine(std::u32string_view text, std::size_t maxLen) {
    // Without a newline `find` yields npos, which the minimum ignores. With a limit of 5, "ab
    // cdefg" begins at 5 and steps back to the blank at 2, while "abcdefg" steps back to 0: no
    // line fits from here.
    std::size_t length = std::min({maxLen, text.size(), text.substr(0, maxLen).find(U'\n')});
    while (length > 0 && length < text.size() && !platform::IsWhiteSpace(text[length])) --length;
    return length;
}

// Opens or closes a run of another direction. The marks stay: inside the isolate they move nothing beyond it.
bool OpensOrCloses(char32_t codePoint) {
    // The marks U+061C, U+200E and U+200F lie below this bound.
    return platform::IsBidiControl(codePoint) && codePoint >= 0x202A;
}

// Ends a paragraph for the direction algorithm, and with it every isolate.
bool EndsParagraph(char32_t codePoint) {
    return codePoint == U'\n' || codePoint == U'\r' || (codePoint >= 0x1C && codePoint <= 0x1E) || codePoint == 0x85 ||
           codePoint == 0x2029;
}

}  // namespace

std::string Isolated(std::string_view text) {
    std::u32string shown;
    bool inLine = false;
    for (const char32_t codePoint : platform::ToCodePoints(text)) {
        if (OpensOrCloses(codePoint)) continue;
        const bool breaks = EndsParagraph(codePoint);
        // The isolate closes before the break, which would end it anyway and leave the closing
        // sign unmatched. Breaks in a row get no empty isolates between them.
        if (inLine && breaks) shown += U'\u2069';
        if (!inLine && !breaks) shown += U'\u2068';
        inLine = !breaks;
        shown += codePoint;
    }
    if (inLine) shown += U'\u2069';
    return platform::ToUtf8(shown);
}

std::string ShownName(std::string_view name) {
    // An empty name also counts as invisible and shows the dashes.
    return std::ranges::all_of(platform::ToCodePoints(name), platform::IsInvisible) ? kNoName : Isolated(name);
}

std::string TextUtility::GetColorRichText(std::string_view text, std::string_view color) {
    return fmt::format("<color=#{}>{}</color>", color, text);
}

std::string TextUtility::GetBoldRichText(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string NumberCharacterConverter::ConvertToEnglishNumbers(std::string_view input) {
    std::u32string letters = platform::ToCodePoints(input);
    for (char32_t& letter : letters) {
        for (const char32_t zero : {U'\u0660', U'\u06F0'}) {
            // A converted digit lies below both ranges, so the second pass leaves it alone: U+06F3
            // becomes "3" once.
            if (letter >= zero && letter <= zero + 9) letter = U'0' + (letter - zero);
        }
    }
    std::string text = platform::ToUtf8(letters);
    // This runs after the digits are Latin, so a keycap built on a Persian digit is found too.
    for (int digit = 0; digit <= 9; ++digit)
        text = platform::ReplaceAll(text, fmt::format("{}\uFE0F\u20E3", digit), "*");
    return platform::ReplaceAll(text, "\U0001F51F", "*");
}

// With 0 no line would ever fit, and a negative limit would become a huge unsigned one.
WordWraper::WordWraper(int maxLen) : _maxLen(std::max(maxLen, 1)) {}

std::vector<std::string> WordWraper::SplitByLength(std::string_view input) const {
    const std::u32string letters = platform::ToCodePoints(input);
    const std::u32string_view text = letters;
    std::vector<std::string> lines;
    const auto keep = [&](std::size_t from, std::size_t to) {
        if (from < to) lines.push_back(platform::Trim(platform::ToUtf8(text.substr(from, to - from))));
    };

    std::size_t kept = 0;
    for (std::size_t start = 0; start < text.size(); ++start) {
        const std::size_t length = LongestLine(text.substr(start), _maxLen);
        // The skipped characters stay pending from `kept` on. With a limit of 3, "abcdefg hi"
        // first fits at "efg", so "abcd" is kept before it, then "efg" and "hi".
        if (length == 0) continue;
        keep(kept, start);
        keep(start, start + length);
        start += length;
        kept = start + 1;
    }
    keep(kept, text.size());
    return lines;
}

}  // namespace korvel
