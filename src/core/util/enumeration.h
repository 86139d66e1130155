// The base of an enumeration whose members have a value and a name. T lists them in `static auto GetAll()`.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace korvel {

template <class T>
struct Enumeration {
    int Value;
    std::string_view Name;

    std::string ToString() const { return std::string(Name); }

    friend constexpr bool operator==(const T& a, const T& b) { return a.Value == b.Value; }
    friend constexpr auto operator<=>(const T& a, const T& b) { return a.Value <=> b.Value; }

    static T FromValue(int value) {
        for (const T& member : T::GetAll()) {
            if (member.Value == value) return member;
        }
        throw std::invalid_argument(fmt::format("'{0}' is not a valid {1} in {2}", value, "value", T::kTypeName));
    }
};

}  // namespace korvel
