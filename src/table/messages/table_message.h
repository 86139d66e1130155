// What one seat says to the table: a canned message, an emoji or a gift, and its record on the wire.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/player_type.h"
#include "realtime/data_object.h"

namespace korvel {

struct TableMessage {
    enum class Kind { Text, Emoji, Gift };
    static constexpr std::array<std::string_view, 3> kKindNames{"sendMessage", "sendEmoji", "sendGift"};

    Kind kind = Kind::Text;
    int id = 0;  // Of the message, the emoji or the gift.
    PlayerType sender = PlayerType::Player1;

    // Of a gift only.
    int packId = 0;  // Counted from 1.
    PlayerType receiver = PlayerType::Player1;

    // None for an unknown kind, a record with a missing or mistyped key, or a number that names no seat.
    static std::optional<TableMessage> FromDataObject(std::string_view kindName, const realtime::DataObject& record);
    realtime::DataObject ToDataObject(std::string_view roomName) const;
    std::string_view KindName() const { return kKindNames[static_cast<std::size_t>(kind)]; }

    // The same message in another numbering of the seats.
    TableMessage WithSeats(PlayerType (*convert)(PlayerType)) const;
};

}  // namespace korvel
