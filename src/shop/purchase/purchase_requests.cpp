// The requests that spend coins.
#include "net/network_manager.h"
#include "shop/purchase/purchasable_item_type.h"

namespace korvel {

void NetworkManager::PurchaseItem(PurchasableItemType itemType, int itemId, std::optional<int> packId) {
    DataObject request{{"itemType", static_cast<int>(itemType)}, {"itemId", itemId}};
    // The key is put in only when a pack was given, so its absence, not a zero, says that there is
    // none.
    if (packId) request.Put("packId", *packId);
    SendRequest(CmdPurchaseItem, std::move(request));
}

}  // namespace korvel
