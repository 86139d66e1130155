// The dialog of canned messages: a tab for each pack, and a lock over a pack that has yet to be bought.
#pragma once

#include "core/data/player_data_manager.h"
#include "table/messages/chat_panel.h"
#include "table/messages/message_list_manager_pooling.h"
#include "table/messages/message_tabs_manager.h"

namespace korvel {

// Keeps the selection as a pack id and looks up the pack when needed, so the order of the tabs
// matters only to the tabs manager.
class MessagePanel final : public ChatPanel {
public:
    MessagePanel() : ChatPanel("table/messages/MessagePanel.qml") {}

    const CannedMessages& Messages() const { return _messageItemData; }

    void OnPurchased(const realtime::DataObject& reply) override;
    void OnRefused() override { _isWaiting = false; }

private:
    void Start() override;
    void Build() override;
    void Present() override;

    // Throws std::out_of_range for an id without a tab, because PositionOf then gives the number
    // of tabs. Call it only when there are tabs and one has been chosen.
    const MessagePackItem& SelectedPack() const { return _tabs.MessageTabs().at(_tabs.PositionOf(_selectedMsgPackId)); }
    void SetMessagePackLockState(const MessagePackItem& pack);
    void OnBtnTabOnDialogMessage_Click(int packageId);
    void OnBtnPurchaseMessage_Click();
    void OnBtnSendMessage_Click(MessageItem messageEntity);

    CannedMessages _messageItemData;
    // Being const, its list stays put, which keeps the reference from SelectedPack valid.
    const MessageTabsManager _tabs;
    Ref<MessageListManager_Pooling> _messageList;
    PlayerMessagePacks _purchasedMessagePack =
        PlayerDataManager::LoadFromBinaryFile<PlayerMessagePacks>(PlayerDataFileName::MessagePacks);
    int _selectedMsgPackId = 0;
    // One flag for all packs: while an order is open, the buy button is off on every tab.
    bool _isWaiting = false;
};

}  // namespace korvel
