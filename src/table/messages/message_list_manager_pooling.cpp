/*
 * Fills the list with one pack, adding rows when the pool is too small and hiding the spare ones,
 * so the pool grows to the longest pack shown.
 */
#include "table/messages/message_list_manager_pooling.h"

namespace korvel {

void MessageListManager_Pooling::SetAllMessagesBasedOnMessagePack(int msgPackId,
                                                                  const CannedMessages& messageItemData) {
    _shown = messageItemData.Pack(msgPackId);
    const Layout content = _scrollRect.Content();
    for (std::size_t i = _pool.size(); i < _shown.size(); ++i) {
        // Captures the row's index, not its message, so a reused row sends what it shows now.
        _pool.emplace_back(content.Add("table/messages/MessageRow.qml")).OnClick(*this, [this, i] {
            Clicked(_shown.at(i));
        });
    }
    for (std::size_t i = 0; i < _pool.size(); ++i) {
        _pool[i]->SetActive(i < _shown.size());
        if (i >= _shown.size()) continue;
        _pool[i]->SetName("message" + std::to_string(_shown[i].id));
        _pool[i].SetText(_shown[i].GetLocalizeName());
    }
    content.Rebuild();
    // Refreshing the same pack keeps the scroll position.
    if (std::exchange(_packId, msgPackId) != msgPackId) _scrollRect.SetProgress(0);
}

}  // namespace korvel
