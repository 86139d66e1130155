// What a client tells its listeners.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/transport.h"
#include "realtime/data_object.h"
#include "realtime/room.h"

namespace korvel::realtime {

// Beside each type, the fields of Event that it fills.
enum class EventType {
    Connection,                 // success, errorMessage, refusal
    ConnectionLost,             // reason, errorMessage
    ConnectionResume,           //
    ConnectionRetry,            //
    Login,                      // user, data
    LoginError,                 // errorCode, errorMessage
    Logout,                     //
    ExtensionResponse,          // cmd, params, hasParams
    RoomJoin,                   // room
    RoomJoinError,              // errorCode, errorMessage
    UserExitRoom,               // room, user (also the client's own)
    UserEnterRoom,              // room, user
    RoomVariablesUpdate,        // room, changedVars
    RoomRemove,                 // room
    RoomAdd,                    // room
    PrivateMessage,             // sender, message, data
    PublicMessage,              // room, sender, message, data
    RoomGroupSubscribe,         // groupId
    RoomGroupSubscribeError,    // groupId, errorCode, errorMessage
    RoomGroupUnsubscribe,       // groupId
    RoomGroupUnsubscribeError,  // groupId, errorCode, errorMessage
    PingPong,                   // lagMilliseconds
    BuddyListInit,              //
    BuddyError,                 // errorCode, errorMessage
    BuddyOnlineStateUpdate,     // buddy
    BuddyVariablesUpdate,       // buddy (none when isItMe), isItMe, changedVars
    BuddyAdd,                   // buddy
    BuddyRemove,                // buddy
    BuddyBlock,                 // buddy
};

inline constexpr auto kAllEventTypes = [] {
    std::array<EventType, static_cast<std::size_t>(EventType::BuddyBlock) + 1> types{};
    for (std::size_t i = 0; i < types.size(); ++i) types[i] = static_cast<EventType>(i);
    return types;
}();

enum class DisconnectReason { Manual, Kick, Idle, Ban, Unknown };

// "manual", "kick", "idle", "ban" or "unknown".
std::string_view NameOf(DisconnectReason reason);

struct Event {
    EventType type = EventType::Connection;
    bool success = false;
    DisconnectReason reason = DisconnectReason::Unknown;
    std::int16_t errorCode = 0;
    std::string errorMessage;
    // Why a connection that failed was refused, where the link knows, so that the player is told that and not to check
    // the network.
    platform::Link::Refusal refusal = platform::Link::Refusal::None;
    std::string cmd;
    DataObject params;
    bool hasParams = false;  // A reply may come without its object, and params is then empty.
    RoomPtr room;
    UserPtr user;
    UserPtr sender;
    std::string message;
    DataObject data;
    std::string groupId;
    BuddyPtr buddy;
    bool isItMe = false;
    std::vector<std::string> changedVars;
    int lagMilliseconds = 0;
};

}  // namespace korvel::realtime
