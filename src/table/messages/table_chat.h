// The live table's messages, emoji and gifts: joins the three panels to the seats and to the other players.
#pragma once

#include "engine/component.h"
#include "net/reply_routes.h"
#include "table/messages/message_receiver.h"

namespace korvel {

class ChatPanel;
class EmojiPanel;
class GiftPanel;
class MessagePanel;
class PlayerPanel;

// Attach it to an item that fills the screen, above the seats and the cards and below the table's dialogs.
class TableChat final : public Controller<TableChat> {
public:
    explicit TableChat(MessageReceiver::Seats seats);

    // The table's buttons. Opening one panel closes the others.
    void OnBtnMessage_Click();
    void OnBtnEmoji_Click();
    void OnBtnGiftPlayer_Click(PlayerType seat);
    // The player's turn has come, and no panel may hide the hand.
    void CloseAll();

    // After the wallet has changed: the player's own seat shows it too.
    void UpdateCoinAfterStartGame();

    void PurchaseResponse(const DataObject& reply);
    void OnPrivateMessage(const realtime::Event& event);

private:
    void Awake() override;

    void Say(const TableMessage& message);
    Task<> C_NpcMessageWithDelay(TableMessage reply);
    void ToggleEmojiPanel();
    void ToggleGiftPanel(PlayerType seat);
    void CloseAllBut(const ChatPanel& panel);
    Ref<ChatPanel> SellerOf(int itemType) const;
    std::array<Ref<ChatPanel>, 3> Panels() const;

    Ref<PlayerPanel> _ownSeat;
    Ref<MessageReceiver> _receiver;
    Ref<MessagePanel> _messagePanel;
    Ref<EmojiPanel> _emojiPanel;
    Ref<GiftPanel> _giftPanel;
};

ReplyRoutes TableChatReplyRoutes();
MessageRoutes TableChatMessageRoutes();

}  // namespace korvel
