// Which of the player's own messages go again after a break. A message sent as a link died is lost without a word,
// and only the room's history, asked for when the link is back, shows whether it arrived; sent again when it had,
// it would reach the room twice. The rules read histories and the box's records, and touch no box or screen.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time.h"
#include "platform/json.h"
#include "realtime/data_object.h"

namespace korvel {

struct PendingChatMessage {
    std::string RoomId;  // empty for the public room
    std::string Message;
};

// Sent over the socket, and not yet shown by a history to have arrived.
struct UnconfirmedChatMessage {
    PendingChatMessage message;
    std::int64_t sentAt;  // on the server's clock, in milliseconds
    Seconds sentOnLink;   // on the links' clock
    // Sent into a link that was silent for sure, and then ended.
    bool wasLost = false;
};

// The game server echoes the sender's own message, so what went out over it and is unechoed when the connection
// broke is looked for in the room's history: those of `sent` that the history's own messages lack, in the order
// sent. A text said twice is looked for twice.
std::vector<std::string> WhatTheGameServerLacks(const std::deque<std::string>& sent, const realtime::DataArray& history,
                                                int playerId);

// The socket's history holds the player's own messages as the server took them, cleaned. Each of `sent` is looked
// for after the last one found, so that a text said twice counts twice; one sent before the history's oldest message
// has been pushed out of it by those that came after, so it arrived. The rest, in the order sent.
std::vector<PendingChatMessage> WhatTheSocketHistoryLacks(
    std::deque<UnconfirmedChatMessage> sent, const platform::Json& history, int playerId,
    const std::function<std::string(std::string_view)>& unscramble);

}  // namespace korvel
