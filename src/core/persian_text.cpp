/*
 * Rewrites text by plain substitution, letters by code point and digits by whole UTF-8 sequences,
 * and leaves all other characters alone.
 */
#include "core/persian_text.h"

#include "platform/text.h"

namespace korvel {

std::string FixPersianChars(std::string_view text) {
    // These letters take several bytes in UTF-8, so comparing single chars could not find them.
    std::u32string letters = platform::ToCodePoints(text);
    for (char32_t& letter : letters) {
        if (letter == U'\u0643' || (letter >= U'\uFB8E' && letter <= U'\uFB91')) letter = U'\u06A9';
        if (letter == U'\u064A') letter = U'\u06CC';
    }
    return platform::ToUtf8(letters);
}

std::string ConvertToEnglishNumbers(std::string_view text) {
    // The keycap ten is one code point with no digit in it, so the loop below would miss it.
    std::string result = platform::ReplaceAll(text, "🔟", "*");
    for (int value = 0; value <= 9; ++value) {
        const std::string digit = std::to_string(value);
        for (const char32_t zero : {U'\u0660', U'\u06F0'}) {
            result = platform::ReplaceAll(result, platform::ToUtf8(zero + value), digit);
        }
        // Runs after this value's digits have become Latin, so a Persian or Arabic digit with
        // keycap marks turns into "*" too. A bare digit stays.
        result = platform::ReplaceAll(result, digit + "\uFE0F\u20E3", "*");
    }
    return result;
}

}  // namespace korvel
