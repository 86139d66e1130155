// The requests that spend coins, which the table and the shops both send.
#include "core/data/purchasable_item_type.h"
#include "net/network_manager.h"

namespace korvel {

void NetworkManager::PurchaseItem(PurchasableItemType itemType, int itemId, std::optional<int> packId) {
    DataObject request{{"itemType", static_cast<int>(itemType)}, {"itemId", itemId}};
    if (packId) request.Put("packId", *packId);
    SendRequest(CmdPurchaseItem, std::move(request));
}

}  // namespace korvel
