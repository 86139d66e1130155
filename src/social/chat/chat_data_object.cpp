/*
 * Builds the JSON that a chat event carries over the socket. Fields without a value are left out,
 * and the name and the text are cleaned once and then written both scrambled and plain.
 */
#include "social/chat/chat_data_object.h"

#include <algorithm>

namespace korvel {

using platform::Json;

std::string_view NameOf(ChatDataObject::ServerResponseType type) {
    using enum ChatDataObject::ServerResponseType;
    switch (type) {
        case Connected:
            return "connected";
        case Error:
            return "error";
        case Connect_failed:
            return "connect_failed";
        case Server_not_respond:
            return "server_not_respond";
    }
    // Reached only by a value outside the enum, which is then named as an error.
    return "error";
}

// Replaces one character by one space, so the length stays the same: a"b becomes a b, and a line
// break after a quote gives two spaces.
std::string ChatDataObject::RemoveEscapChars(std::string_view text) {
    std::string cleaned(text);
    std::ranges::replace_if(
        cleaned, [](char c) { return std::string_view("\b\f\n\r\t\"'\\").find(c) != std::string_view::npos; }, ' ');
    return cleaned;
}

Json ChatDataObject::ToJsonObject(const platform::Scrambler& scrambler) const {
    Json object = Json::Object{};
    // Cleaned before scrambling, so that both forms hold the same text. A missing value stays
    // missing, while an empty string is still written.
    const auto cleanName = UserName ? std::optional(RemoveEscapChars(*UserName)) : std::nullopt;
    const auto cleanMessage = Message ? std::optional(RemoveEscapChars(*Message)) : std::nullopt;
    if (cleanName) object.Set("user_name_v2", scrambler.Scramble(*cleanName));
    if (cleanMessage) object.Set("msg_content", scrambler.Scramble(*cleanMessage));
    if (Type) object.Set("type", NameOf(*Type));
    if (EventName) object.Set("event_name", *EventName);
    if (UserId) object.Set("user_id", *UserId);
    if (cleanName) object.Set("user_name", *cleanName);
    if (UserAvatarId) object.Set("user_avatar_id", *UserAvatarId);
    if (UserLevel) object.Set("user_level", *UserLevel);
    if (RoomName) object.Set("room_name", *RoomName);
    if (cleanMessage) object.Set("message", *cleanMessage);
    return object;
}

}  // namespace korvel
