#include "shop/screen/shop_replies.h"

#include "core/data/player_profile_manager.h"
#include "core/data/purchasable_item_type.h"
#include "lobby/main_menu/main_menu_manager.h"
#include "net/network_manager.h"
#include "shop/offers/announcement_controller.h"
#include "shop/screen/card_pack_manager.h"
#include "shop/screen/shop_list_manager.h"
#include "shop/screen/ticket_list.h"
#include "shop/vip/vip_manager.h"

namespace korvel {
namespace {

// The screen that sold comes first, since it tells the gain from the balance before the wallet stores the new one.
void OnPlayerCoin(const DataObject& reply) {
    const auto shop = ShopListManager::GetInstance();
    const auto tickets = ShopTicketListManager::GetInstance();
    if (shop && shop->CurrentTab() == ShopTab::Coin) {
        shop->UpdatePlayerCoin(reply);
    } else if (tickets && shop && shop->CurrentTab() == ShopTab::Ticket) {
        tickets->UpdatePlayerTicket(reply);
    } else if (const auto mainMenu = MainMenuManager::Instance()) {
        mainMenu->UpdatePlayerCoin(reply);
    }
    PlayerProfileManager::playerProfile->UpdatePlayerWallet(reply);
    if (const auto vip = VipManager::GetInstance()) vip->SetVipDataAfterPurchase(reply);
}

void OnCardPackPurchased(const DataObject& reply) {
    if (reply.GetInt("itemType") != static_cast<int>(PurchasableItemType::cardPack)) return;
    if (const auto cardPacks = CardPackManager::GetInstance()) cardPacks->PurchaseResponse(reply);
}

// Pushed at any time; the offer waits for the next main menu.
void OnSpecialOffer(const DataObject& reply) {
    if (const auto offers = AnnouncementController::Instance()) offers->Handle(reply);
}

}  // namespace

ReplyRoutes ShopReplyRoutes() {
    return {
        {CmdGetPlayerCoin, OnPlayerCoin, Overlay::HideFirst},
        {CmdPurchaseItem, OnCardPackPurchased, Overlay::HideFirst, Missing::Ignore},
        {"getSpecialOffer", OnSpecialOffer, Overlay::Keep, Missing::Ignore},
    };
}

}  // namespace korvel
