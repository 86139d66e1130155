// What the chat socket's events carry: a player's details, a room and a text, each name and text also scrambled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/envelope.h"
#include "platform/json.h"

namespace korvel {

struct ChatDataObject {
    // The notices that the client raises itself about its connection.
    enum class ServerResponseType { Connected, Error, Connect_failed, Server_not_respond };

    std::optional<ServerResponseType> Type;
    std::optional<std::string> EventName;
    std::optional<std::string> UserId;
    std::optional<std::string> UserName;
    std::optional<int> UserAvatarId;
    std::optional<int> UserLevel;
    std::optional<std::string> RoomName;
    std::optional<std::string> Message;

    // Only the fields that have a value, the scrambled forms first, as the peers write them.
    platform::Json ToJsonObject(const platform::Scrambler& scrambler) const;

    // The peers' texts carry no control characters and no quotes: each becomes a space. Not trimmed.
    static std::string RemoveEscapChars(std::string_view text);
};

std::string_view NameOf(ChatDataObject::ServerResponseType type);

}  // namespace korvel
