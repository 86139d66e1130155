// Finds and masks phone numbers, also backwards, as digits typed in a right-to-left line arrive.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/regex.h"

namespace korvel {

class PhoneNumberFilter {
public:
    // With an empty or invalid pattern nothing is a phone number.
    explicit PhoneNumberFilter(std::string_view pattern = {});

    bool IsPhoneNumber(std::string_view text) const;
    std::string Filter(std::string_view text, std::string_view replacement) const;

private:
    bool HoldsNumber(std::string_view text) const;
    std::string Mask(std::string_view text, std::string_view replacement) const;

    std::optional<platform::Regex> _pattern;
};

}  // namespace korvel
