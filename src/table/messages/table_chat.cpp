/*
 * Ties the chat panels to the table and the network. What a panel raises through Chosen goes to
 * Say, which shows it here and then transmits it. Messages from the network pass the checks in
 * OnPrivateMessage before they are shown. Purchase replies go to the panel that sells the item,
 * after which the panels and the coins are brought up to date. The route functions at the end look
 * up the current TableChat for each event and do nothing if there is none.
 */
#include "table/messages/table_chat.h"

#include <algorithm>
#include <span>

#include "core/data/player_profile_manager.h"
#include "core/data/purchasable_item_type.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/match/match_config.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "engine/random.h"
#include "net/network_manager.h"
#include "table/messages/emoji_panel.h"
#include "table/messages/gift_panel.h"
#include "table/messages/message_panel.h"
#include "table/screen/player_panel.h"

namespace korvel {
namespace {

const GamePlayPlayerDataController& Table() {
    return GamePlayPlayerDataController::GetInstance();
}

// Local seats start with the player, so skipping index 0 leaves the others.
std::span<const PlayerDataInGamePlay> OtherSeats() {
    return std::span(Table().allPlayers).subspan(1);
}

// Expects a local seat. A seat whose user id does not parse matches nobody, as an empty optional
// never equals a number.
bool IsUserOf(PlayerType seat, const realtime::User& user) {
    if (seat == PlayerType::Player1) return user.isItMe;
    return seat != PlayerType::None && platform::ParseInt(Table().allPlayers[IndexOf(seat)].userId) == user.id;
}

// To every other person at the table, and to those who watch a table of friends.
void Transmit(const TableMessage& message) {
    const auto& match = Statics->LastLoadedMatchConfig;
    // Gifts in the practice league stay on this device.
    if (!match || (message.kind == TableMessage::Kind::Gift && match->league == LeagueItem::PRACTICAL)) return;

    const auto network = NetworkManager::Instance();
    // Local seats depend on who is looking, so they are turned into network seats before sending.
    DataObject record =
        message.WithSeats(Extension::ConvertLocalPlayerToNetworkPlayer).ToDataObject(Table().GetRoomName());
    for (const PlayerDataInGamePlay& player : OtherSeats()) {
        const std::optional<int> userId = platform::ParseInt(player.userId);
        if (!player.isNpc && userId) network->SendPrivateMessage(message.KindName(), *userId, record);
    }
    // Spectators get the kind as a field of the record, whereas private messages pass it as an
    // argument.
    if (match->isFriendMatch()) network->SendMainGamePlayMessageToSpactator(record.Put("message", message.KindName()));
}

// A card back is the card-back shop's, which lists a route of its own.
void PurchaseItemResponseHandler(const DataObject& reply) {
    // The avatar picker takes item type 0 by its own route, the card-back shop type 1.
    if (reply.GetInt("itemType") == static_cast<int>(PurchasableItemType::cardPack)) return;
    if (const auto chat = TableChat::Instance()) chat->PurchaseResponse(reply);
}

}  // namespace

// Members are initialized in the order of their declaration. _ownSeat has to be read before seats
// is moved from, and _receiver has to exist before the gift panel receives it.
TableChat::TableChat(MessageReceiver::Seats seats)
    : _ownSeat(seats[0]),
      _receiver(node().Attach<MessageReceiver>(std::move(seats))),
      _messagePanel(node().Attach<MessagePanel>()),
      _emojiPanel(node().Attach<EmojiPanel>()),
      _giftPanel(node().Attach<GiftPanel>(_receiver)) {}

void TableChat::Awake() {
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange& change) {
        if (change.Asked()) UpdateCoinAfterStartGame();
    });
    for (const auto& panel : Panels()) panel->Chosen.Add(*this, &TableChat::Say);
    // The landed gift may have changed which prices are greyed.
    _receiver->GiftLanded.Add(*this, [this](PlayerType) { _giftPanel->Refresh(); });

    // Replies that were due on an earlier connection never come.
    RealtimeConnection::instance->RealtimeEvent.Add(*this, [this](const realtime::Event& event) {
        if (event.type != realtime::EventType::Login && event.type != realtime::EventType::ConnectionResume) return;
        for (const auto& panel : Panels()) {
            // Comes before Refresh, so each panel is redrawn without its waiting state.
            panel->ForgetOrders();
            panel->Refresh();
        }
    });
}

std::array<Ref<ChatPanel>, 3> TableChat::Panels() const {
    return {_messagePanel, _emojiPanel, _giftPanel};
}

void TableChat::CloseAllBut(const ChatPanel& kept) {
    for (const auto& panel : Panels()) {
        if (panel.Get() != &kept) panel->Close();
    }
}

void TableChat::CloseAll() {
    for (const auto& panel : Panels()) panel->Close();
}

void TableChat::OnBtnMessage_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    // Closing the others before the toggle keeps at most one panel open.
    CloseAllBut(*_messagePanel);
    _messagePanel->IsOpen() ? _messagePanel->Close() : _messagePanel->Open();
}

void TableChat::OnBtnEmoji_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    ToggleEmojiPanel();
}

void TableChat::ToggleEmojiPanel() {
    CloseAllBut(*_emojiPanel);
    _emojiPanel->IsOpen() ? _emojiPanel->Close() : _emojiPanel->Open();
}

void TableChat::OnBtnGiftPlayer_Click(PlayerType seat) {
    BaseSoundManager::PlaySimpleClickSound();
    ToggleGiftPanel(seat);
}

// A tap on another seat redirects the open panel instead of closing it: open for seat 2, a tap on
// seat 3 shows it for seat 3, and a second tap there closes it.
void TableChat::ToggleGiftPanel(PlayerType seat) {
    CloseAllBut(*_giftPanel);
    _giftPanel->IsOpenFor(seat) ? _giftPanel->Close() : _giftPanel->OpenGiftPanel(seat);
}

// The seat shows a copy of the coins kept in the match data, so the profile's figure is copied
// there before drawing.
void TableChat::UpdateCoinAfterStartGame() {
    PlayerDataInGamePlay& own = GamePlayPlayerDataController::GetInstance().allPlayers[0];
    own.coin = PlayerProfileManager::playerProfile->coin;
    _ownSeat->ShowCoins(own);
    _giftPanel->Refresh();
}

void TableChat::Say(const TableMessage& message) {
    // Shown at once, without waiting for the server.
    _receiver->Show(message);
    Transmit(message);
    const bool isAmongBots = std::ranges::all_of(OtherSeats(), &PlayerDataInGamePlay::isNpc);
    // A bot's answer comes back through Say as well. The test for the player's own seat stops an
    // answer from another seat from calling up a further one.
    if (isAmongBots && message.kind == TableMessage::Kind::Text && message.sender == PlayerType::Player1) {
        if (const auto reply = _messagePanel->Messages().PickBotReply(message.id)) Run(C_NpcMessageWithDelay(*reply));
    }
}

// Takes the reply by value, because the caller's copy is gone by the time the wait ends.
Task<> TableChat::C_NpcMessageWithDelay(TableMessage reply) {
    co_await Wait(Seconds(Random::Range(2.5f, 5.f)));
    Say(reply);
}

void TableChat::OnPrivateMessage(const realtime::Event& event) {
    const auto received = TableMessage::FromDataObject(event.message, event.data);
    if (!received || !event.sender || !Statics->LastLoadedMatchConfig) return;
    // A message from another room, such as a late one from an earlier match, is dropped.
    if (event.data.Get("roomName") != realtime::Value(Table().GetRoomName())) return;

    // Anyone may write to a player, and the record can name any seat.
    const TableMessage message = received->WithSeats(Extension::ConvertNetworkPlayerToLocalPlayer);
    if (!IsUserOf(message.sender, *event.sender)) return;

    // The server echoes what the player sends. A bubble only starts over, but a gift would fly twice.
    if (!event.sender->isItMe || message.kind == TableMessage::Kind::Text) _receiver->Show(message);
}

Ref<ChatPanel> TableChat::SellerOf(int itemType) const {
    switch (static_cast<PurchasableItemType>(itemType)) {
        case PurchasableItemType::messagePack:
            return _messagePanel;
        case PurchasableItemType::emojiPack:
            return _emojiPanel;
        case PurchasableItemType::giftItem:
            return _giftPanel;
        default:
            // An empty Ref means the item is not sold here, and PurchaseResponse then leaves
            // everything untouched.
            return {};
    }
}

// A refusal changes no balance. A reply with alreadyHas skips the profile update but still reaches
// OnPurchased, so the panel unlocks the item. A normal sale updates experience, level and coins
// first, so the panel's handler already works with the new wallet.
void TableChat::PurchaseResponse(const DataObject& reply) {
    const Ref<ChatPanel> seller = SellerOf(reply.GetInt("itemType"));
    if (!seller) return;

    if (reply.Contains("notEnoughCoin")) {
        ChatPanel::ShowNotEnoughCoins();
        seller->OnRefused();
    } else {
        if (!reply.Contains("alreadyHas")) {
            PlayerProfile& profile = *PlayerProfileManager::playerProfile;
            profile.xp = reply.GetInt("playerXp");
            profile.level = reply.GetInt("playerLevel");
            profile.UpdatePlayerWallet({{"coin", reply.GetInt("playerCoin")}});
        }
        seller->OnPurchased(reply);
    }
    // Runs after both outcomes, since the handlers clear their waiting state without redrawing.
    for (const auto& panel : Panels()) panel->Refresh();
    UpdateCoinAfterStartGame();
}

ReplyRoutes TableChatReplyRoutes() {
    return {{CmdPurchaseItem, PurchaseItemResponseHandler, Overlay::HideFirst, Missing::Ignore}};
}

// Every kind shares one handler, because OnPrivateMessage tells them apart by the event's message
// name.
MessageRoutes TableChatMessageRoutes() {
    const auto onMessage = [](const realtime::Event& event) {
        if (const auto chat = TableChat::Instance()) chat->OnPrivateMessage(event);
    };
    MessageRoutes routes;
    for (const std::string_view kind : TableMessage::kKindNames) routes.push_back({kind, onMessage});
    return routes;
}

}  // namespace korvel
