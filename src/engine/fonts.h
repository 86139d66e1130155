// The fonts of every text. QML cannot list fallback families, so texts inherit them from here when they are made.
#pragma once

#include <string>
#include <string_view>

namespace korvel::Fonts {

bool IsInstalled(const std::string& family);

// Installs a font file for this run and gives its family; empty when the bytes are no font.
std::string Install(std::string_view fileBytes);

// Texts made from now on take from this family the characters that the others lack.
void AddFallback(const std::string& family);
void RemoveFallback(const std::string& family);
bool IsFallback(const std::string& family);

// For the stage: the Latin and the Persian face, and no fallback.
void Reset();

}  // namespace korvel::Fonts
