// Which chats the server has switched on, and what carries them.
#pragma once

#include <map>

#include "platform/record.h"

namespace korvel {

enum class ChatPlatform { GameServer, NodeJS };
constexpr std::string_view ClassNameOf(ChatPlatform) {
    return "Chat.ChatPlatform";
}

enum class ChatType { Global, FriendGameGlobal, FriendGameChat, SpectatorChat };
KORVEL_ENUM_NAMES(ChatType, Global, FriendGameGlobal, FriendGameChat, SpectatorChat)

struct ChatSettings {
    using ChatType = korvel::ChatType;

    std::map<ChatType, bool> channels;

    bool IsChatEnabled(ChatType type) const { return channels.contains(type) && channels.at(type); }

    KORVEL_FIELDS(channels)
};

}  // namespace korvel
