// Records: plain structs that list their fields once, for JSON (here) and for files (platform/object_graph.h).
//
//     struct Ban {
//         int PlayerId = 0;
//         std::optional<Reason> ReasonData;
//         KORVEL_FIELDS(PlayerId, ReasonData)
//     };
//     struct League {  // with names of its own
//         int TargetScore = 165;
//         void Fields(auto& field) { field("target_score", TargetScore); }
//     };
//     const Ban ban = FromJson<Ban>(text);
//
// A field is a bool, int, std::int64_t, float, double, std::string, NullableText, Json, enumeration or record, or a
// std::optional, std::vector or std::map (by text, int or enumeration) of those.
// A derived record calls Base::Fields(field) first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/reflection.h"

// Lists a record's fields under their own names.
#define KORVEL_FIELDS(...)                    \
    void Fields(auto& field) {                \
        field.All(#__VA_ARGS__, __VA_ARGS__); \
    }

// Follows an enumeration, in its namespace, and makes it travel by name. One without names travels as its number.
#define KORVEL_ENUM_NAMES(Enum, ...)                                                   \
    inline std::vector<::korvel::platform::Enumerator> EnumeratorsOf(Enum) {           \
        using enum Enum;                                                               \
        return ::korvel::platform::NameEnumerators<Enum>(#__VA_ARGS__, {__VA_ARGS__}); \
    }

// Declares an enumeration that counts from 0 together with its names.
#define KORVEL_NAMED_ENUM(Enum, ...) \
    enum class Enum { __VA_ARGS__ }; \
    KORVEL_ENUM_NAMES(Enum, __VA_ARGS__)

namespace korvel::platform {

// What a member that is null does to its field. An absent member always leaves the field's default.
enum class OnNull { KeepDefault, Clear };

Json WriteJson(Value value);
void ReadJson(const Json& json, Value value, OnNull onNull);

// Empty optional fields are left out; a null NullableText is written as null.
template <class T>
Json ToJsonValue(const T& record) {
    return WriteJson(Value::Of(record));
}

template <class T>
std::string ToJson(const T& record) {
    return ToJsonValue(record).Dump();
}

// Names match without regard to case, unknown members are skipped, and scalars convert where nothing is lost
// ("7" to 7, 1 to true). Anything else throws JsonError.
template <class T>
T FromJsonValue(const Json& json, OnNull onNull = OnNull::KeepDefault) {
    T record{};
    ReadJson(json, Value::Of(record), onNull);
    return record;
}

template <class T>
T FromJson(std::string_view text, OnNull onNull = OnNull::KeepDefault) {
    return FromJsonValue<T>(Json::Parse(text), onNull);
}

// None in place of JsonError.
template <class T>
std::optional<T> TryFromJson(std::string_view text, OnNull onNull = OnNull::KeepDefault) {
    try {
        return FromJson<T>(text, onNull);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// The value's name, or its number when it has none.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return EnumeratorName(EnumeratorsOf(value), static_cast<int>(value));
}

// The value with exactly this name or number.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    for (const auto& [name, value] : EnumeratorsOf(Enum{})) {
        if (text == name || text == std::to_string(value)) return static_cast<Enum>(value);
    }
    return std::nullopt;
}

}  // namespace korvel::platform
