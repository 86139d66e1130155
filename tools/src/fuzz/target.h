// What each libFuzzer program provides. An error that the reader documents is a refusal; anything else is a finding.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel::fuzz {

// Valid inputs to start from.
std::vector<std::string> Seeds();
void Feed(std::string_view input);

// Aborts, so that libFuzzer keeps the input.
void Require(bool promise, const char* what);

}  // namespace korvel::fuzz
