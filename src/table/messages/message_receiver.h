// Shows what the seats say: speech bubbles, emoji and flying gifts. The live and the watched table both have one.
#pragma once

#include <array>

#include "core/data/static_data_manager.h"
#include "core/match/seats.h"
#include "engine/component.h"
#include "table/messages/canned_messages.h"
#include "table/messages/gift_category.h"

namespace korvel {

class PlayerPanel;

class MessageReceiver final : public Component {
public:
    using Seats = std::array<Ref<PlayerPanel>, kSeatCount>;

    // Gifts fly as children of the receiver's node, which should lie above the seats and the cards.
    explicit MessageReceiver(Seats seats) : _seats(std::move(seats)) {}

    // Takes the table's own seat numbers. Drops a message whose item or seat is unknown.
    void Show(const TableMessage& message);

    // Of the gift that lies on the seat or is on its way there; 0 for none.
    int GiftPriceOn(PlayerType seat) const { return _currentPlayerGiftPrice.at(IndexOf(seat)); }

    Event<PlayerType> GiftLanded;

private:
    void OnReceiveMessage(int messageId, PlayerType sender);
    void OnReceiveEmoji(int emojiIndex, PlayerType sender);
    void OnReceiveGift(int giftId, int packId, PlayerType sender, PlayerType receiver);
    std::optional<int> GetGiftPrice(GiftCategory category, int giftId) const;
    Task<> ShowGift(Sprite sprite, PlayerType sender, PlayerType receiver);

    const Seats _seats;
    const CannedMessages _messageItemData;
    const GiftItemData _giftItemData = StaticDataManager::LoadOrEmpty<GiftItemData>(StaticDataFileName::GiftItem);
    std::array<int, kSeatCount> _currentPlayerGiftPrice{};
};

}  // namespace korvel
