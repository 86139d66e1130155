// What coins can buy. The numbers are the "itemType" of the request "purchaseItem" and of its reply.
#pragma once

namespace korvel {

enum class PurchasableItemType { avatar, cardPack, messagePack, emojiPack, giftItem };

}  // namespace korvel
