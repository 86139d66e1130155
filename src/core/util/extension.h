// The small operations that every feature calls.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/player_type.h"
#include "engine/geometry.h"
#include "engine/task.h"
#include "platform/text.h"
#include "realtime/data_object.h"
#include "realtime/room.h"

namespace korvel::Extension {

// Seats. The conversions go by the live table's seat records, and give None for a seat that has no record.

PlayerType ConvertNetworkPlayerToLocalPlayer(PlayerType playerType);
PlayerType ConvertLocalPlayerToNetworkPlayer(PlayerType playerType);

constexpr PlayerType NextPlayer(PlayerType playerType) {
    return playerType >= PlayerType::Player4 ? PlayerType::Player1 : PlayerType{static_cast<int>(playerType) + 1};
}

// Routines that belong to no component. They end with the active scene.

TaskHandle Run(Task<> routine);
Task<> RunDelay(std::function<void()> action, Seconds deleyTime);
void DelayRun(std::function<void()> action, Seconds deleyTime);

// The handle is that of the wait: once the routine has begun, stopping it has no effect.
TaskHandle DelayRun(Task<> routine, Seconds deleyTime);

// Texts

std::string FixPersianChars(std::string_view text);

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; anything else gives white.
Color HexToColor(std::string_view hex);

// By name without regard to case, or by number.
template <platform::NamedEnum T>
T ToEnum(std::string_view value, T defaultValue) {
    if (const auto number = platform::ParseInt(value)) return static_cast<T>(*number);
    for (const auto& [name, number] : EnumeratorsOf(T{})) {
        if (platform::EqualsIgnoreCase(value, name)) return static_cast<T>(number);
    }
    return defaultValue;
}

// Key-value objects

// "." and the inner command of a request family, for log lines; empty without one.
std::string GetInnerCommandName(const realtime::DataObject& data, std::string_view cmd);
std::string GetLocalizedToastMessage(const realtime::DataObject& data);

inline realtime::DataObject ConvertParamsToDataObject(std::string_view /*keyWithoutValue*/ = {}) {
    return {};
}

// From alternating keys and values. A value of a type that requests do not carry does not compile.
template <class T, class... Rest>
    requires(!std::is_integral_v<T> || std::is_same_v<T, int> || std::is_same_v<T, bool>)
realtime::DataObject ConvertParamsToDataObject(std::string_view key, const T& value, const Rest&... rest) {
    realtime::DataObject data;
    data.Put(key, value).Merge(ConvertParamsToDataObject(rest...));
    return data;
}

// T is a kind of value, or a vector of one. Another kind than T throws realtime::DataError.
template <class T>
T ValueAs(const realtime::Value& value) {
    // clang-format off
    if constexpr (std::is_same_v<T, bool>) return value.AsBool();
    else if constexpr (std::is_same_v<T, std::int16_t>) return value.AsShort();
    else if constexpr (std::is_same_v<T, int>) return value.AsInt();
    else if constexpr (std::is_same_v<T, std::int64_t>) return value.AsLong();
    else if constexpr (std::is_same_v<T, float>) return value.AsFloat();
    else if constexpr (std::is_same_v<T, double>) return value.AsDouble();
    else if constexpr (std::is_same_v<T, std::string>) return value.AsString();
    else if constexpr (std::is_same_v<T, realtime::IntArray>) return value.AsIntArray();
    else if constexpr (std::is_same_v<T, realtime::DataArray>) return value.AsArray();
    else if constexpr (std::is_same_v<T, realtime::DataObject>) return value.AsObject();
    else {
        T list;
        for (const auto& element : value.AsArray()) list.push_back(ValueAs<typename T::value_type>(element));
        return list;
    }
    // clang-format on
}

// Asked for a text, a key that holds anything else counts as absent.
template <class T>
T GetValueOrDefault(const realtime::DataObject& data, std::string_view key, T defaultValue = {}) {
    const realtime::Value& value = data.Get(key);
    const bool isAbsent = std::is_same_v<T, std::string> ? value.GetKind() != realtime::Kind::String : value.IsNull();
    return key.empty() || isAbsent ? std::move(defaultValue) : ValueAs<T>(value);
}

template <class T>
T GetRoomVariable(const realtime::RoomPtr& room, std::string_view key, T defaultValue = {},
                  const std::function<bool()>& killSwitchCondition = {}) {
    if (!room || (killSwitchCondition && !killSwitchCondition())) return defaultValue;
    const realtime::Value& value = room->variables.Get(key);
    return key.empty() || value.IsNull() ? std::move(defaultValue) : ValueAs<T>(value);
}

// A buddy's variable, converting between numbers and their texts.
template <class T>
T GetVariableValue(const realtime::Buddy& buddy, std::string_view key) {
    const realtime::Value& value = buddy.variables.Get(key);
    return value.IsNull() ? T{} : platform::FromJson<T>(value.ToJson());
}

}  // namespace korvel::Extension
