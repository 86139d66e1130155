/*
 * Compares the texts a player sent with the player's own texts in a room's history, and returns
 * those without a match, in the order sent. Both functions first gather the arrived texts and then
 * let each one answer for a single sent text. The game server's version matches in any order,
 * while the socket's version only searches forward and also weighs the time of sending. Neither
 * keeps state between calls.
 */
#include "social/chat/chat_resend.h"

#include <algorithm>

#include "social/chat/chat_data_object.h"

namespace korvel {

using platform::Json;

std::vector<std::string> WhatTheGameServerLacks(const std::deque<std::string>& sent, const realtime::DataArray& history,
                                                int playerId) {
    std::vector<std::string> arrived;
    for (const realtime::Value& element : history) {
        if (element.GetKind() != realtime::Kind::Object) continue;
        const realtime::DataObject& message = element.AsObject();
        if (message.Contains("playerId") && message.GetInt("playerId") == playerId &&
            message.Get("message").GetKind() == realtime::Kind::String) {
            arrived.push_back(message.GetString("message"));
        }
    }
    std::vector<std::string> lacking;
    for (const std::string& text : sent) {
        // A match is used up by the erase: with "hi", "hi", "yo" sent and one "hi" in the history,
        // the second "hi" and "yo" are lacking.
        if (const auto found = std::ranges::find(arrived, text); found != arrived.end()) {
            arrived.erase(found);
        } else {
            lacking.push_back(text);
        }
    }
    return lacking;
}

std::vector<PendingChatMessage> WhatTheSocketHistoryLacks(
    std::deque<UnconfirmedChatMessage> sent, const Json& history, int playerId,
    const std::function<std::string(std::string_view)>& unscramble) {
    const std::string ownId = std::to_string(playerId);
    std::vector<std::string> arrived;
    std::optional<double> oldest;
    for (const Json& message : history.IsArray() ? history.AsArray() : Json::Array{}) {
        if (!message.IsObject()) continue;
        // The first numeric time counts as the oldest, so the history has to run from old to new.
        // It is taken before the sender is checked, since anyone's message shows how far back the
        // history reaches.
        if (const Json& time = message["message_time"]; time.IsNumber() && !oldest) oldest = time.AsDouble();
        if (message["sender_details"]["user_id"] != Json(ownId)) continue;
        const Json& scrambled = message["msg_content"];
        arrived.push_back(scrambled.IsString()            ? unscramble(scrambled.AsString())
                          : message["message"].IsString() ? message["message"].AsString()
                                                          : "");
    }
    auto next = arrived.begin();
    std::vector<PendingChatMessage> lacking;
    for (UnconfirmedChatMessage& message : sent) {
        // A text without a match leaves the search where it was. Say the history starts at 250 and
        // holds one own "hi": "yo" sent at 200 is older and counts as arrived, "hi" at 260
        // matches, and "hi" at 300 is lacking. With no time in the history, every unmatched text
        // is lacking.
        const auto found = std::find(next, arrived.end(), ChatDataObject::RemoveEscapChars(message.message.Message));
        if (found != arrived.end()) {
            next = found + 1;
        } else if (!oldest || static_cast<double>(message.sentAt) >= *oldest) {
            lacking.push_back(std::move(message.message));
        }
    }
    return lacking;
}

}  // namespace korvel
