/*
 * Sells gifts for one chosen seat and matches the server's replies to what was ordered. A tap on a
 * tile checks the price against the seat and the coins, queues an order and sends the purchase.
 * The reply is read for the gift but not for a seat, so the queue is what remembers the receiver
 * until OnPurchased raises Chosen. Orders still in the queue count towards the price that the next
 * gift for that seat must beat.
 */
#include "table/messages/gift_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "core/data/purchasable_item_type.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "net/network_manager.h"
#include "table/messages/message_receiver.h"
#include "table/screen/player_panel.h"

namespace korvel {

void GiftPanel::OpenGiftPanel(PlayerType receiver) {
    // Stored before opening, because Present takes the name and the prices from this seat.
    _whichPlayerReceiveGift = receiver;
    Open();
}

// All packs share one scroll view. The tabs merely choose which tiles are visible, so changing
// tabs creates nothing.
void GiftPanel::Build() {
    const auto giftItemData = StaticDataManager::LoadOrEmpty<GiftItemData>(StaticDataFileName::GiftItem);
    for (const GiftCategory category : kGiftCategories) {
        LoadGiftPack(category, giftItemData);
        const Toggle tab = Part(fmt::format("giftPack{}", PackIdOf(category)));
        tab.OnToggle(*this, [this, category](bool) { OnTabBtnGiftClick(category); });
    }
}

void GiftPanel::LoadGiftPack(GiftCategory category, const GiftItemData& giftItemData) {
    for (const GiftItem& gift : giftItemData.Item(PackIdOf(category))) {
        const Button button = ScrollView(Part("gifts")).Content().Add("table/messages/GiftTile.qml");
        button->SetName(fmt::format("gift{}-{}", gift.giftPackId, gift.giftId));
        button.SetText(std::to_string(gift.price));
        Image(button.node()).SetSprite(GiftSprite(category, gift.giftId));
        button.OnClick(*this, [this, gift] { OnBtnGiftItem_Click(gift); });
        _tiles.push_back({gift, button});
    }
}

void GiftPanel::OnTabBtnGiftClick(GiftCategory category) {
    BaseSoundManager::PlaySimpleClickSound();
    _category = category;
    Present();
    // Done here and not in Present, so that a refresh leaves the player's scroll position alone.
    ScrollView(Part("gifts")).SetProgress(0);
}

void GiftPanel::Present() {
    const auto& receiver = GamePlayPlayerDataController::GetInstance().allPlayers.at(IndexOf(_whichPlayerReceiveGift));
    Text(Part("receiver"))
        .SetLocalized("table_chat", "gift_for",
                      {_whichPlayerReceiveGift == PlayerType::Player1, DisplayName(receiver)});
    Text(Part("wallet")).SetText(std::to_string(PlayerProfileManager::playerProfile->coin));
    Part("waiting")->SetActive(!_orders.empty());

    for (const auto& [gift, button] : _tiles) button->SetActive(gift.giftPackId == PackIdOf(_category));
    // Follows the loop above because hidden and shown tiles change the layout.
    ScrollView(Part("gifts")).Content().Rebuild();
    DisableLowerPricedGifts();
}

void GiftPanel::DisableLowerPricedGifts() {
    // An equal price is not enough: with a gift of 50 on the seat, 50 is greyed and 51 is not. The
    // click handler applies the same test.
    for (const auto& [gift, button] : _tiles) button->Set("greyed", gift.price <= PriceToBeat());
}

// If the seat has a gift of 30, with orders pending of 50 for it and 80 for another seat, the
// result is 50. Should the 50 be refused, its order goes and the result is 30 again.
int GiftPanel::PriceToBeat() const {
    int price = _seats->GiftPriceOn(_whichPlayerReceiveGift);
    for (const Order& order : _orders) {
        if (order.receiver == _whichPlayerReceiveGift) price = std::max(price, order.gift.price);
    }
    return price;
}

void GiftPanel::OnBtnGiftItem_Click(const GiftItem& gift) {
    Close();
    BaseSoundManager::PlaySimpleClickSound();
    if (gift.price <= PriceToBeat()) {
        return ToastHelper::ShowLocalizedToast("toast_choose_more_expensive_gifts_to_change_string_value");
    }
    if (!CheckCoins(gift.price)) return;
    // Queued before the request goes out, so the reply finds its order.
    _orders.push_back({gift, _whichPlayerReceiveGift});
    NetworkManager::Instance()->PurchaseItem(PurchasableItemType::giftItem, gift.giftId, gift.giftPackId);
}

void GiftPanel::OnPurchased(const realtime::DataObject& reply) {
    const int giftId = reply.GetInt("giftId"), packId = reply.GetInt("packId");
    // The same gift may be on order for two seats. The first match is the older order, which fits
    // the sequence of the replies.
    const auto order = std::ranges::find_if(
        _orders, [=](const Order& order) { return order.gift.giftId == giftId && order.gift.giftPackId == packId; });

    // A gift is paid for even when its order was given up at a reconnection.
    PlayerType receiver = _whichPlayerReceiveGift;
    if (order != _orders.end()) {
        receiver = order->receiver;
        // Earlier orders go too, since replies come in order and theirs can no longer follow. With
        // A, B and C queued, a reply for B leaves C. The receiver is copied first because erasing
        // invalidates the iterator.
        _orders.erase(_orders.begin(), order + 1);
    }
    BaseSoundManager::PlayBuyThingsClickSound();
    Chosen({.kind = TableMessage::Kind::Gift, .id = giftId, .packId = packId, .receiver = receiver});
}

void GiftPanel::OnRefused() {
    // The queue may have been cleared by ForgetOrders before a refusal arrives, and pop_front on
    // an empty deque is undefined.
    if (!_orders.empty()) _orders.pop_front();
}

}  // namespace korvel
