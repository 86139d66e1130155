/*
 * Builds one ChatMessage form from either transport's data, with zero or an empty string for a
 * field that cannot be read, and keeps the results in a vector. Store and StoreLast differ only in
 * the position they choose; both end in Insert, which refuses duplicates, trims the front and
 * updates the unseen count. Changed is raised after list and count agree, and not at all when a
 * duplicate is refused or Remove finds nothing.
 */
#include "social/chat/chat_messages.h"

#include <algorithm>

#include "core/statics.h"
#include "platform/text.h"

namespace korvel {

using platform::Json;

namespace {

constexpr int kAvatarCount = 36;

int AvatarOrNone(std::int64_t code) {
    // The range is checked in 64 bits, before narrowing: 4294967297 cast first would typically
    // become 1 and pass as a real avatar.
    return code >= 0 && code < kAvatarCount ? static_cast<int>(code) : 0;
}

// A peer's number of the wrong kind reads as none, as an absent one does.
template <class Read>
auto Safely(Read read) -> std::decay_t<decltype(read())> {
    try {
        return read();
    } catch (const std::exception&) {
        return {};
    }
}

std::int64_t NumberIn(const Json& value) {
    return value.IsNumber() ? Safely([&] { return value.AsInt64(); }) : 0;
}

int IntIn(const Json& value) {
    return value.IsNumber() ? Safely([&] { return value.AsInt(); }) : 0;
}

// The same message: the same sender, time and text.
bool IsSame(const ChatMessage& held, const ChatMessage& message) {
    // Name, level and avatar are left out, so a sender whose profile changed between two
    // deliveries does not make a second message.
    return held.playerId == message.playerId && held.messageTime == message.messageTime && held.text == message.text;
}

}  // namespace

ChatMessage ChatMessages::FromGameServer(const realtime::DataObject& data, std::string text, int ownId) {
    ChatMessage message{
        .playerId = Safely([&] { return data.GetInt("playerId"); }),
        .playerName = Safely([&] { return data.GetString("playerName"); }),
        .avatarCode = AvatarOrNone(Safely([&] { return data.GetLong("avatarCode"); })),
        .level = Safely([&] { return data.GetInt("level"); }),
        .messageTime = Safely([&] { return data.GetLong("messageTime"); }),
        .text = std::move(text),
    };
    // An unreadable sender id is 0, which must not match an ownId of 0.
    message.isOwn = message.playerId != 0 && message.playerId == ownId;
    return message;
}

ChatMessage ChatMessages::FromSocketDetails(const Json& object, std::string text, std::string name, int ownId) {
    const Json& sender = object["sender_details"];
    const Json& id = sender["user_id"];
    const Json& time = object["message_time"];
    // A time that is not a number becomes the current time; a number that fails to convert becomes
    // 0, which Store puts last.
    ChatMessage message{
        .playerId = id.IsString() ? platform::ParseInt(id.AsString()).value_or(0) : IntIn(id),
        .playerName = std::move(name),
        .avatarCode = AvatarOrNone(NumberIn(sender["user_avatar_id"])),
        .level = IntIn(sender["user_level"]),
        .messageTime = time.IsNumber() ? NumberIn(time) : Statics->CurrentUnixTimeMilliSeconds(),
        .text = std::move(text),
    };
    message.isOwn = message.playerId != 0 && message.playerId == ownId;
    return message;
}

bool ChatMessages::Store(ChatMessage message, bool countsAsUnseen) {
    // In the server's order: one that a cut or a slow link held back goes before those stamped after it. One without
    // a time goes last, and none goes back past it.
    auto place = _messages.end();
    // Equal times keep arrival order: with 10, 20, 30 held, a new 20 lands between 20 and 30.
    while (message.messageTime > 0 && place != _messages.begin() &&
           std::prev(place)->messageTime > message.messageTime) {
        --place;
    }
    return Insert(place, std::move(message), countsAsUnseen);
}

bool ChatMessages::StoreLast(ChatMessage message, bool countsAsUnseen) {
    return Insert(_messages.end(), std::move(message), countsAsUnseen);
}

bool ChatMessages::Insert(std::vector<ChatMessage>::iterator place, ChatMessage message, bool countsAsUnseen) {
    if (std::ranges::any_of(_messages, [&](const ChatMessage& held) { return IsSame(held, message); })) return false;
    _messages.insert(place, std::move(message));
    // The hundredth message leaves 50 held, so an unseen count of 80 is then capped at 50.
    if (std::ssize(_messages) >= kMostMessages) _messages.erase(_messages.begin(), _messages.begin() + kTrimmed);
    _unseen = countsAsUnseen ? std::min(_unseen + 1, static_cast<int>(_messages.size())) : 0;
    Changed();
    return true;
}

void ChatMessages::Remove(const ChatMessage& message) {
    if (std::erase_if(_messages, [&](const ChatMessage& held) { return IsSame(held, message); }) == 0) return;
    // The count does not know which messages are unseen, so it is only capped: 3 unseen of 5 stays
    // 3.
    _unseen = std::min(_unseen, static_cast<int>(_messages.size()));
    Changed();
}

void ChatMessages::Reset() {
    _messages.clear();
    _unseen = 0;
    Changed();
}

void ChatMessages::MarkAllSeen() {
    _unseen = 0;
    Changed();
}

}  // namespace korvel
