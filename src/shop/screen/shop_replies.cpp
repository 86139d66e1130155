/*
 * Hands the purchase reply and the pushed special offer to their controllers; either is dropped
 * when its controller has no instance at that moment.
 */
#include "shop/screen/shop_replies.h"

#include "core/data/purchasable_item_type.h"
#include "net/network_manager.h"
#include "shop/offers/announcement_controller.h"
#include "shop/screen/card_pack_manager.h"

namespace korvel {
namespace {

void OnCardPackPurchased(const DataObject& reply) {
    // The purchase command answers for other item types too, so whatever is not a card pack ends
    // here.
    if (reply.GetInt("itemType") != static_cast<int>(PurchasableItemType::cardPack)) return;
    if (const auto cardPacks = CardPackManager::Instance()) cardPacks->PurchaseResponse(reply);
}

// Pushed at any time; the offer waits for the next main menu.
void OnSpecialOffer(const DataObject& reply) {
    if (const auto offers = AnnouncementController::Instance()) offers->Handle(reply);
}

}  // namespace

ReplyRoutes ShopReplyRoutes() {
    return {
        {CmdPurchaseItem, OnCardPackPurchased, Overlay::HideFirst, Missing::Ignore},
        {"getSpecialOffer", OnSpecialOffer, Overlay::Keep, Missing::Ignore},
    };
}

}  // namespace korvel
