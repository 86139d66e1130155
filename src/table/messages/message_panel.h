// The dialog of canned messages: a tab for each pack, and a lock over a pack that has yet to be bought.
#pragma once

#include <vector>

#include "core/data/player_data_manager.h"
#include "table/messages/canned_messages.h"
#include "table/messages/chat_panel.h"

namespace korvel {

class MessagePanel final : public ChatPanel {
public:
    MessagePanel();

    const CannedMessages& Messages() const { return _messages; }

    void OnPurchased(const realtime::DataObject& reply) override;
    void OnRefused() override { _isWaiting = false; }

private:
    void Build() override;
    void Present() override;

    bool IsRecentTabActive() const;
    void SelectTab(int index);
    void SetAllMessagesBasedOnMessagePack(int packageId);
    void SetMessagePackLockState(const MessagePackItem& pack);
    void OnBtnTabOnDialogMessage_Click(int index);
    void OnBtnPurchaseMessage_Click();
    void OnBtnSendMessage_Click(const MessageItem& item);

    CannedMessages _messages;
    std::vector<MessagePackItem> _packs;  // One for each tab, the recent pack first.
    PlayerMessagePacks _owned =
        PlayerDataManager::LoadFromBinaryFile<PlayerMessagePacks>(PlayerDataFileName::MessagePacks);
    std::vector<Button> _rows;  // Every pack reuses them.
    int _selected = 0;
    bool _isWaiting = false;
};

}  // namespace korvel
