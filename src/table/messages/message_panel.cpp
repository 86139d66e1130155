/*
 * Lets the player browse packs of messages, buy a locked one and send a message. Choosing a tab
 * stores the pack's id and refreshes, and Present then fills the list and sets the lock for that
 * pack. A purchase holds the buy button back until a reply clears _isWaiting. OnPurchased records
 * the pack but leaves the redraw to its caller.
 */
#include "table/messages/message_panel.h"

#include "core/data/purchasable_item_type.h"
#include "core/sound/base_sound_manager.h"
#include "engine/application.h"
#include "net/network_manager.h"

namespace korvel {

void MessagePanel::Start() {
    // The last tab is the first ordinary pack of the catalogue, as the list runs backwards behind
    // the recent one: recent, 3, 2, 1 starts at 1.
    if (!_tabs.MessageTabs().empty()) OnBtnTabOnDialogMessage_Click(_tabs.MessageTabs().back().packageId);
}

void MessagePanel::Build() {
    Button(Part("buyPack")).OnClick(*this, &MessagePanel::OnBtnPurchaseMessage_Click);
    _messageList = Part("messages")->Attach<MessageListManager_Pooling>();
    _messageList->Clicked.Add(*this, &MessagePanel::OnBtnSendMessage_Click);
    _tabs.Build(*Part("tabs/row"), _selectedMsgPackId,
                [this](int packageId) { OnBtnTabOnDialogMessage_Click(packageId); });
}

void MessagePanel::OnBtnTabOnDialogMessage_Click(int packageId) {
    Prefs().SetInt("setContentBoxNumber", _tabs.PositionOf(packageId));
    BaseSoundManager::PlaySimpleClickSound();
    _selectedMsgPackId = packageId;
    Refresh();
}

void MessagePanel::Present() {
    // Without tabs there is no selected pack, and SelectedPack would throw.
    if (_tabs.MessageTabs().empty()) return;
    _messageList->SetAllMessagesBasedOnMessagePack(_selectedMsgPackId, _messageItemData);
    Part("empty")->SetActive(_messageList->IsEmpty());
    SetMessagePackLockState(SelectedPack());
}

void MessagePanel::SetMessagePackLockState(const MessagePackItem& pack) {
    // A free pack is open without a purchase record.
    Part("lock")->SetActive(pack.price > 0 && !_purchasedMessagePack.Contains(pack.packageId));
    Text(Part("buyPack")).SetText(std::to_string(pack.price));
    Part("buyPack")->SetInteractable(!_isWaiting);
    Part("waiting")->SetActive(_isWaiting);
}

void MessagePanel::OnBtnPurchaseMessage_Click() {
    const MessagePackItem& pack = SelectedPack();
    if (!CheckCoins(pack.price)) return;
    _isWaiting = true;
    Present();
    NetworkManager::Instance()->PurchaseItem(PurchasableItemType::messagePack, pack.packageId);
    BaseSoundManager::PlayBuyThingsClickSound();
}

void MessagePanel::OnPurchased(const realtime::DataObject& reply) {
    _isWaiting = false;
    const int packageId = reply.GetInt("playerMessagePack");
    // A pack already owned is neither added nor saved twice, but the waiting state above is
    // cleared all the same.
    if (_purchasedMessagePack.Contains(packageId)) return;
    _purchasedMessagePack.Add(packageId);
    PlayerDataManager::SaveAsBinaryFormat(_purchasedMessagePack, PlayerDataFileName::MessagePacks);
}

void MessagePanel::OnBtnSendMessage_Click(MessageItem messageEntity) {
    // The test asks whether the recent pack is among the active ones, not whether its tab is
    // selected. Messages from any pack are thus remembered while it is active.
    _tabs.IsRecentTabActive() ? _messageItemData.Remember(messageEntity) : CannedMessages::ForgetRecent();
    Close();
    Chosen({.id = messageEntity.id});
}

}  // namespace korvel
