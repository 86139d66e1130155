/*
 * Plays messages out at the seats. Show drops those without a valid seat and hands the rest to a
 * handler for their kind. Text and emoji go straight to the sender's seat. A gift first sets the
 * price for the receiving seat, then flies there in a task of its own that ends by raising
 * GiftLanded.
 */
#include "table/messages/message_receiver.h"

#include <algorithm>

#include "table/screen/player_panel.h"

namespace korvel {
namespace {

constexpr Seconds kBubbleTime = 6s;

// Longer ways take longer.
Seconds FlightTime(PlayerType sender, PlayerType receiver) {
    // Rows are senders and columns receivers, each entry being the time of three flights. From
    // index 0 to index 2 takes 4.3 / 3, about 1.43 s; an entry of 3.0 means one second.
    constexpr double kThreeFlights[kSeatCount][kSeatCount] = {
        {3.0, 3.0, 4.3, 3.0},
        {3.0, 3.0, 3.5, 3.0},
        {4.3, 3.5, 3.0, 3.5},
        {3.0, 3.0, 3.5, 3.0},
    };
    return Seconds(kThreeFlights[IndexOf(sender)][IndexOf(receiver)] / 3);
}

Task<> giftScale(Ref<Node> gift, Seconds time) {
    co_await gift->ScaleTo(1.5f, time / 2);
    // Not awaited: the flight in ShowGift sets the pace, and this half ends along with it.
    gift->ScaleTo(1, time / 2);
}

}  // namespace

void MessageReceiver::Show(const TableMessage& message) {
    // Must come before the handlers, which use the seats as array indexes.
    if (message.sender == PlayerType::None || message.receiver == PlayerType::None) return;
    switch (message.kind) {
        case TableMessage::Kind::Text:
            return OnReceiveMessage(message.id, message.sender);
        case TableMessage::Kind::Emoji:
            return OnReceiveEmoji(message.id, message.sender);
        case TableMessage::Kind::Gift:
            return OnReceiveGift(message.id, message.packId, message.sender, message.receiver);
    }
}

void MessageReceiver::OnReceiveMessage(int messageId, PlayerType sender) {
    const std::optional<MessageItem> item = _messageItemData.Find(messageId);
    if (item) _seats.at(IndexOf(sender))->ShowPlayerMessageDialog(item->GetLocalizeName(), kBubbleTime);
}

void MessageReceiver::OnReceiveEmoji(int emojiIndex, PlayerType sender) {
    _seats.at(IndexOf(sender))->ShowEmoji(emojiIndex);
}

void MessageReceiver::OnReceiveGift(int giftId, int packId, PlayerType sender, PlayerType receiver) {
    const GiftCategory category = CategoryOf(packId);
    const std::optional<int> price = GetGiftPrice(category, giftId);
    // A gift missing from the catalogue is dropped before it can change the seat's price.
    if (!price) return;

    // Set before the flight, so a gift in the air already counts. It is also set for a gift
    // without a picture, which does not fly.
    _currentPlayerGiftPrice.at(IndexOf(receiver)) = *price;
    if (Sprite sprite = GiftSprite(category, giftId)) Run(ShowGift(sprite, sender, receiver));
}

std::optional<int> MessageReceiver::GetGiftPrice(GiftCategory category, int giftId) const {
    const std::vector<GiftItem> pack = _giftItemData.Item(PackIdOf(category));
    const auto gift = std::ranges::find(pack, giftId, &GiftItem::giftId);
    return gift == pack.end() ? std::nullopt : std::optional(gift->price);
}

Task<> MessageReceiver::ShowGift(Sprite sprite, PlayerType sender, PlayerType receiver) {
    const Seconds time = FlightTime(sender, receiver);
    const Button target = _seats[IndexOf(receiver)]->GiftButton();
    const Image gift = node().Spawn("table/messages/FlyingGift.qml");
    gift.SetSprite(sprite);
    gift->SetWorldPosition(_seats[IndexOf(sender)]->GiftButton()->WorldPosition());

    gift->Run(giftScale(gift.node(), time));
    // The old gift fades during the last 15% of the flight: in a flight of 1 s, from 0.85 s to 1
    // s.
    const Tween makeRoom = target->FadeTo(0, time * 0.15).SetDelay(time * 0.85);
    co_await gift->MoveTo(target->WorldPosition(), time);

    // A fade still alive could hide the button again after its alpha is restored.
    makeRoom.Kill();
    target->SetAlpha(1);
    target->Set("gift", sprite.Name());
    gift->Destroy();
    // Raised last, so listeners find the new gift already in place.
    GiftLanded(receiver);
}

}  // namespace korvel
