// UTF-8 text. Malformed input never fails: each bad byte or lone surrogate reads as U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::platform {

std::u32string ToCodePoints(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(char32_t codePoint);

// In code points.
std::size_t Length(std::string_view text);

// Of any script.
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
// Draws nothing by itself: controls, format characters (direction marks, zero-width joiners), blanks and fillers.
bool IsInvisible(char32_t codePoint);
// Sets the direction of the text after it: embeddings, overrides, isolates and marks.
bool IsBidiControl(char32_t codePoint);

std::string Trim(std::string_view text);
// Empty, or white space only.
bool IsBlank(std::string_view text);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// An empty `from` replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be one finite number in range, in ASCII digits with an optional sign and no white space.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace korvel::platform
