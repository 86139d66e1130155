// The panel of gifts. Each is bought for one seat, and must be dearer than the gift that lies there.
#pragma once

#include <deque>
#include <vector>

#include "core/data/catalogue.h"
#include "table/messages/chat_panel.h"
#include "table/messages/gift_category.h"

namespace korvel {

class MessageReceiver;

class GiftPanel final : public ChatPanel {
public:
    explicit GiftPanel(Ref<MessageReceiver> seats) : ChatPanel("table/messages/GiftPanel.qml"), _seats(seats) {}

    void OpenGiftPanel(PlayerType receiver);
    bool IsOpenFor(PlayerType receiver) const { return IsOpen() && _whichPlayerReceiveGift == receiver; }

    void OnPurchased(const realtime::DataObject& reply) override;
    void OnRefused() override;
    void ForgetOrders() override { _orders.clear(); }

private:
    struct Order {
        GiftItem gift;
        PlayerType receiver;
    };
    struct Tile {
        GiftItem gift;
        Button button;
    };

    void Build() override;
    void Present() override;

    void LoadGiftPack(GiftCategory category, const GiftItemData& giftItemData);
    void OnTabBtnGiftClick(GiftCategory category);

    // Counts the gifts that are ordered for the seat too, so a refusal leaves no trace.
    int PriceToBeat() const;
    void DisableLowerPricedGifts();
    void OnBtnGiftItem_Click(const GiftItem& gift);

    Ref<MessageReceiver> _seats;
    std::vector<Tile> _tiles;
    std::deque<Order> _orders;  // The server answers them in this order.
    PlayerType _whichPlayerReceiveGift = PlayerType::Player1;
    GiftCategory _category = GiftCategory::Omomi;
};

}  // namespace korvel
