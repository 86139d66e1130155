/*
 * Loads the active packs once and keeps them with the recent pack in front and the rest reversed.
 * Build undoes that reversal on a copy to lay out the tabs, so the stored order and the visible
 * one differ.
 */
#include "table/messages/message_tabs_manager.h"

#include <algorithm>

#include "core/data/static_data_manager.h"
#include "engine/widgets.h"
#include "table/messages/canned_messages.h"

namespace korvel {
namespace {

bool IsRecent(const MessagePackItem& pack) {
    return pack.packageId == CannedMessages::kRecentPackId;
}

// stable_partition returns the range behind the recent pack, and only that is reversed. A, recent,
// B, C becomes recent, C, B, A; a second call gives recent, A, B, C.
void ReverseBehindRecent(std::vector<MessagePackItem>& packs) {
    std::ranges::reverse(std::ranges::stable_partition(packs, IsRecent));
}

}  // namespace

MessageTabsManager::MessageTabsManager()
    : _packs(StaticDataManager::LoadOrEmpty<MessagePackData>(StaticDataFileName::MessagePack).messagePackItems) {
    std::erase_if(_packs, [](const MessagePackItem& pack) { return !pack.isActive; });
    ReverseBehindRecent(_packs);
}

// Looks at the front alone, where the constructor puts the recent pack if it is active. The
// selection plays no part.
bool MessageTabsManager::IsRecentTabActive() const {
    return !_packs.empty() && IsRecent(_packs.front());
}

// An unknown id gives the number of packs, one past the last valid position.
int MessageTabsManager::PositionOf(int packageId) const {
    return static_cast<int>(std::ranges::find(_packs, packageId, &MessagePackItem::packageId) - _packs.begin());
}

void MessageTabsManager::Build(Node& row, int selectedPackageId, std::function<void(int)> onChosen) const {
    std::vector<MessagePackItem> shown = _packs;
    ReverseBehindRecent(shown);
    for (const MessagePackItem& pack : shown) {
        const Toggle tab = row.Spawn("table/messages/MessageTab.qml");
        tab->SetName("pack" + std::to_string(pack.packageId));
        tab->Set("text", pack.GetLocalizeName());
        // Set before the handler is attached, so the initial selection does not reach onChosen.
        tab.SetOn(pack.packageId == selectedPackageId);
        tab.OnToggle(row, [onChosen, packageId = pack.packageId](bool) { onChosen(packageId); });
    }
}

}  // namespace korvel
