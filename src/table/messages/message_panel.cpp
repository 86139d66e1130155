#include "table/messages/message_panel.h"

#include <algorithm>

#include "core/data/static_data_manager.h"
#include "core/sound/base_sound_manager.h"
#include "engine/application.h"
#include "net/network_manager.h"
#include "shop/purchase/purchasable_item_type.h"

namespace korvel {
namespace {

bool IsRecent(const MessagePackItem& pack) {
    return pack.packageId == CannedMessages::kRecentPackId;
}

}  // namespace

MessagePanel::MessagePanel()
    : ChatPanel("table/messages/MessagePanel.qml"),
      _packs(StaticDataManager::LoadOrEmpty<MessagePackData>(StaticDataFileName::MessagePack).messagePackItems) {
    std::erase_if(_packs, [](const MessagePackItem& pack) { return !pack.isActive; });
    std::ranges::stable_partition(_packs, IsRecent);
}

bool MessagePanel::IsRecentTabActive() const {
    return !_packs.empty() && IsRecent(_packs.front());
}

void MessagePanel::Build() {
    Button(Part("buyPack")).OnClick(*this, &MessagePanel::OnBtnPurchaseMessage_Click);
    if (_packs.empty()) return;

    SelectTab(IsRecentTabActive() && _packs.size() > 1 ? 1 : 0);
    for (int index = 0; const MessagePackItem& pack : _packs) {
        const Toggle tab = Part("tabs")->Spawn("table/messages/PackTab.qml");
        tab->SetName("pack" + std::to_string(pack.packageId));
        tab->Set("text", pack.GetLocalizeName());
        tab.SetOn(index == _selected);
        tab.OnToggle(*this, [this, index](bool) { OnBtnTabOnDialogMessage_Click(index); });
        ++index;
    }
}

void MessagePanel::OnBtnTabOnDialogMessage_Click(int index) {
    BaseSoundManager::PlaySimpleClickSound();
    SelectTab(index);
    Present();
}

void MessagePanel::SelectTab(int index) {
    _selected = index;
    // The stored position counts the recent tab first, then the others from the last.
    const int position = IsRecent(_packs[index]) ? 0 : static_cast<int>(_packs.size()) - index - !IsRecentTabActive();
    Prefs().SetInt("setContentBoxNumber", position);
    ScrollView(Part("messages")).SetProgress(0);
}

void MessagePanel::Present() {
    if (_packs.empty()) return;
    const MessagePackItem& pack = _packs[_selected];
    SetAllMessagesBasedOnMessagePack(pack.packageId);
    SetMessagePackLockState(pack);
}

void MessagePanel::SetMessagePackLockState(const MessagePackItem& pack) {
    Part("lock")->SetActive(pack.price > 0 && !_owned.Contains(pack.packageId));
    Text(Part("buyPack")).SetText(std::to_string(pack.price));
    Part("buyPack")->SetInteractable(!_isWaiting);
    Part("waiting")->SetActive(_isWaiting);
}

void MessagePanel::SetAllMessagesBasedOnMessagePack(int packageId) {
    const std::vector<MessageItem> messages = _messages.Pack(packageId);
    const Layout list = ScrollView(Part("messages")).Content();
    while (_rows.size() < messages.size()) _rows.push_back(list.Add("table/messages/MessageRow.qml"));
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->SetActive(i < messages.size());
        if (i >= messages.size()) continue;
        _rows[i]->SetName("message" + std::to_string(messages[i].id));
        _rows[i].SetText(messages[i].GetLocalizeName());
        _rows[i].OnClick(*this, [this, item = messages[i]] { OnBtnSendMessage_Click(item); });
    }
    list.Rebuild();
    Part("empty")->SetActive(messages.empty());
}

void MessagePanel::OnBtnPurchaseMessage_Click() {
    const MessagePackItem& pack = _packs.at(_selected);
    if (!CheckCoins(pack.price)) return;
    _isWaiting = true;
    Present();
    NetworkManager::Instance()->PurchaseItem(PurchasableItemType::messagePack, pack.packageId);
    BaseSoundManager::PlayBuyThingsClickSound();
}

void MessagePanel::OnPurchased(const realtime::DataObject& reply) {
    _isWaiting = false;
    const int packageId = reply.GetInt("playerMessagePack");
    if (_owned.Contains(packageId)) return;
    _owned.Add(packageId);
    PlayerDataManager::SaveAsBinaryFormat(_owned, PlayerDataFileName::MessagePacks);
}

void MessagePanel::OnBtnSendMessage_Click(const MessageItem& item) {
    Close();
    Chosen({.id = item.id});
    IsRecentTabActive() ? _messages.Remember(item) : CannedMessages::ForgetRecent();
}

}  // namespace korvel
