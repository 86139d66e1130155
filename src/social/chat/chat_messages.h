// The messages of one chat box, as a screen shows them: oldest first by the server's time, each once, with the count
// of those not yet seen. Both transports' forms of a message are read into one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/event.h"
#include "platform/json.h"
#include "realtime/data_object.h"

namespace korvel {

struct ChatMessage {
    int playerId = 0;
    std::string playerName;
    int avatarCode = 0;  // 0 to 35; a code out of range from a peer reads as 0
    int level = 0;
    std::int64_t messageTime = 0;  // Unix milliseconds, on the server's clock
    // Plain text: it comes from other players.
    std::string text;
    bool isOwn = false;

    bool operator==(const ChatMessage&) const = default;
};

class ChatMessages {
public:
    // When this many are held, the 50 oldest go.
    static constexpr int kMostMessages = 100;
    static constexpr int kTrimmed = 50;

    // A game-server message: "playerId", "playerName", "avatarCode", "level", "messageTime"; the text is given.
    static ChatMessage FromGameServer(const realtime::DataObject& data, std::string text, int ownId);
    // A socket message object ("sender_details", "message_time"); the text is given, already unscrambled. A name
    // comes from the unscrambled "user_name_v2", else from "user_name".
    template <class Unscramble>
    static ChatMessage FromSocket(const platform::Json& object, std::string text, int ownId, Unscramble unscramble);

    // False for a message already held: the same sender, time and text.
    bool Store(ChatMessage message, bool countsAsUnseen);
    // After all that is held, whatever its time: the player's own message as it is sent, which the player sends
    // after seeing what is shown. Its time is the client's clock, which lags the server's by the login's way here.
    bool StoreLast(ChatMessage message, bool countsAsUnseen);
    // The one held with the same sender, time and text, if any.
    void Remove(const ChatMessage& message);
    void Reset();
    void MarkAllSeen();

    const std::vector<ChatMessage>& All() const { return _messages; }
    bool empty() const { return _messages.empty(); }
    int UnseenCount() const { return _unseen; }

    // After every change.
    Event<> Changed;

private:
    bool Insert(std::vector<ChatMessage>::iterator place, ChatMessage message, bool countsAsUnseen);
    static ChatMessage FromSocketDetails(const platform::Json& object, std::string text, std::string name, int ownId);

    std::vector<ChatMessage> _messages;
    int _unseen = 0;
};

template <class Unscramble>
ChatMessage ChatMessages::FromSocket(const platform::Json& object, std::string text, int ownId, Unscramble unscramble) {
    const platform::Json& sender = object["sender_details"];
    std::string name = sender["user_name_v2"].IsString() ? unscramble(sender["user_name_v2"].AsString()) : "";
    if (name.empty() && sender["user_name"].IsString()) name = sender["user_name"].AsString();
    return FromSocketDetails(object, std::move(text), std::move(name), ownId);
}

}  // namespace korvel
