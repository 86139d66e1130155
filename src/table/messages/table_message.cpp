/*
 * Turns a table message into the keyed record sent to the room, and a received record back into a
 * message. FromDataObject takes the kind from the name the record came under, reads the keys of
 * that kind and gives up the whole record if one is unusable. Both directions leave the seats in
 * the numbering they were given; WithSeats is the step that changes it.
 */
#include "table/messages/table_message.h"

#include <algorithm>

#include "core/match/seats.h"

namespace korvel {

std::optional<TableMessage> TableMessage::FromDataObject(std::string_view kindName,
                                                         const realtime::DataObject& record) {
    const auto name = std::ranges::find(kKindNames, kindName);
    if (name == kKindNames.end()) return {};

    // No seat and no item has the number -1.
    const auto number = [&](std::string_view key) {
        return record.Get(key).GetKind() == realtime::Kind::Int ? record.GetInt(key) : -1;
    };

    // The position in kKindNames becomes the Kind, so the array and the enum must keep the same
    // order.
    TableMessage message{.kind = static_cast<Kind>(name - kKindNames.begin())};
    if (message.kind == Kind::Gift) {
        message.id = number("giftId");
        message.packId = number("packId");
        message.sender = SeatAt(number("senderPlayerId"));
        message.receiver = SeatAt(number("receiverPlayerId"));
    } else {
        message.id = number(message.kind == Kind::Text ? "messageId" : "emojiIndex");
        message.sender = SeatAt(number("playerTypeId"));
    }
    // A text or an emoji never reads packId or receiver. Their defaults, 0 and Player1, pass these
    // checks.
    if (message.id < 0 || message.packId < 0) return {};
    if (message.sender == PlayerType::None || message.receiver == PlayerType::None) return {};
    return message;
}

realtime::DataObject TableMessage::ToDataObject(std::string_view roomName) const {
    if (kind == Kind::Gift) {
        return {{"giftId", id},
                {"packId", packId},
                {"senderPlayerId", IndexOf(sender)},
                {"receiverPlayerId", IndexOf(receiver)},
                {"roomName", roomName}};
    }
    return {{kind == Kind::Text ? "messageId" : "emojiIndex", id},
            {"playerTypeId", IndexOf(sender)},
            {"roomName", roomName}};
}

TableMessage TableMessage::WithSeats(PlayerType (*convert)(PlayerType)) const {
    TableMessage converted = *this;
    // The receiver is converted for every kind, though ToDataObject writes it for a gift only.
    converted.sender = convert(sender);
    converted.receiver = convert(receiver);
    return converted;
}

}  // namespace korvel
