#include "table/messages/message_receiver.h"

#include <algorithm>

#include <fmt/format.h>

#include "table/screen/player_panel.h"

namespace korvel {
namespace {

constexpr Seconds kBubbleTime = 6s;

// Longer ways take longer.
Seconds FlightTime(PlayerType sender, PlayerType receiver) {
    constexpr double kThreeFlights[kSeatCount][kSeatCount] = {
        {3.0, 3.0, 4.3, 3.0},
        {3.0, 3.0, 3.5, 3.0},
        {4.3, 3.5, 3.0, 3.5},
        {3.0, 3.0, 3.5, 3.0},
    };
    return Seconds(kThreeFlights[IndexOf(sender)][IndexOf(receiver)] / 3);
}

}  // namespace

Sprite GiftSprite(int packId, int giftId) {
    if (packId < 1) return {};
    const Sprite sprite(fmt::format("gifts/{}/{}", packId - 1, giftId));
    return sprite.Exists() ? sprite : Sprite();
}

void MessageReceiver::Show(const TableMessage& message) {
    if (message.sender == PlayerType::None || message.receiver == PlayerType::None) return;
    switch (message.kind) {
        case TableMessage::Kind::Text:
            return OnReceiveMessage(message);
        case TableMessage::Kind::Emoji:
            return _seats.at(IndexOf(message.sender))->ShowEmoji(message.id);
        case TableMessage::Kind::Gift:
            return OnReceiveGift(message);
    }
}

void MessageReceiver::OnReceiveMessage(const TableMessage& message) {
    const auto item = std::ranges::find(_messages.messageItems, message.id, &MessageItem::id);
    if (item == _messages.messageItems.end()) return;
    _seats.at(IndexOf(message.sender))->ShowPlayerMessage(item->GetLocalizeName(), kBubbleTime);
}

void MessageReceiver::OnReceiveGift(const TableMessage& message) {
    const std::vector<GiftItem> pack = _gifts.Item(message.packId);
    const auto gift = std::ranges::find(pack, message.id, &GiftItem::giftId);
    if (gift == pack.end()) return;

    _currentPlayerGiftPrice.at(IndexOf(message.receiver)) = gift->price;
    if (Sprite sprite = GiftSprite(message.packId, message.id)) Run(ShowGift(sprite, message.sender, message.receiver));
}

Task<> MessageReceiver::ShowGift(Sprite sprite, PlayerType sender, PlayerType receiver) {
    const Seconds time = FlightTime(sender, receiver);
    const Button target = _seats[IndexOf(receiver)]->GiftButton();
    const Image gift = node().Spawn("table/messages/FlyingGift.qml");
    gift.SetSprite(sprite);
    gift->SetWorldPosition(_seats[IndexOf(sender)]->GiftButton()->WorldPosition());

    gift->ScaleTo(1.5f, time / 2).SetLoops(2, Tween::Loop::Yoyo);
    const Tween makeRoom = target->FadeTo(0, time * 0.15).SetDelay(time * 0.85);
    co_await gift->MoveTo(target->WorldPosition(), time);

    makeRoom.Kill();
    target->SetAlpha(1);
    target->Set("gift", sprite.Name());
    gift->Destroy();
    GiftLanded(receiver);
}

}  // namespace korvel
