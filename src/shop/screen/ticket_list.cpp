/*
 * Sells ticket packs and confirms a purchase by the wallet's balance, not by the store's word
 * alone. Start loads the catalogue and fills the tiles, and the store's start fills them again. A
 * click notes the product and its ticket count, receipt validation notes the balance, and a
 * success asks the server for the wallet. The answer comes back through the event joined in Awake,
 * and UpdatePlayerTicket compares it with those notes before it opens the dialog.
 */
#include "shop/screen/ticket_list.h"

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "engine/application.h"
#include "net/network_manager.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "shop/screen/shop_list_manager.h"
#include "shop/screen/shop_rules.h"

namespace korvel {
namespace {

PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

// A pack's picture, on its tile and on the success dialog; an index with no art still shows tickets, never coins.
Sprite TicketPicture(const TicketShopItem& pack) {
    const Sprite own("shop/tickets" + std::to_string(pack.iconIndex));
    return own.Exists() ? own : Sprite("shop/tickets0");
}

}  // namespace

void ShopTicketListManager::Awake() {
    // The wallet event has other listeners, so this one takes an answer to a request, and that
    // while the ticket tab is current.
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange& change) {
        const auto shop = ShopListManager::Instance();
        if (change.Asked() && shop && shop->CurrentTab() == ShopTab::Ticket) UpdatePlayerTicket(change);
    });
}

void ShopTicketListManager::OnEnable() {
    if (!Statics->TicketCurrencyIsActive || !_iapSystem) return;
    Prefs().SetString("lastShopItemSelected", "");
    // Runs after a failed start as well as a good one, so the wait ends and the prices are worked
    // out again either way.
    const auto rebuild = [this] {
        WaitingPanel::DisplayWaitingDialog(false);
        SetShopItems();
    };
    _iapSystem->Initialized.Add(*this, rebuild);
    _iapSystem->InitializeFailed.Add(*this, [rebuild](const InitializeFailedEventArgs&) { rebuild(); });
    // Any product's failure is shown here, but a leftover's names none, and no one on this screen bought it.
    _iapSystem->PurchaseFailed.Add(*this, [this](const PurchaseFailedEventArgs& args) {
        if (args.ProductId.empty()) return;
        WaitingPanel::DisplayWaitingDialog(false);
        OpenShopDialog(FailPurchaseDialog);
    });
    _iapSystem->PurchaseSucceeded.Add(*this, [](const PurchaseSucceededEventArgs& args) {
        // Purchases of other kinds are heard here too and are left to their own listeners. The
        // tickets are not added here; they come with the wallet's answer.
        if (ShopUtility::TryGetPurchaseType(args.ProductId) != PurchaseType::Ticket) return;
        WaitingPanel::DisplayWaitingDialog(true);
        if (const auto network = NetworkManager::Instance()) network->SendRequest(CmdGetPlayerCoin);
    });
    _iapSystem->ReceiptValidating.Add(*this, [this](const ReceiptValidatingEventArgs&) {
        WaitingPanel::DisplayWaitingDialog(true);
        // This is the base for the check in UpdatePlayerTicket. It must be read before the
        // wallet's answer raises the balance, or no gain would be seen.
        ticketBeforePurchase = Profile().ticket;
    });
}

void ShopTicketListManager::OnDisable() {
    if (_iapSystem) Unfollow(*_iapSystem, *this);
}

void ShopTicketListManager::Start() {
    if (Statics->TicketCurrencyIsActive) Run(StartAsync());
}

Task<> ShopTicketListManager::StartAsync() {
    if (_iapSystem) _iapSystem->Initialize();
    _ticketShopData = co_await _shopPackProvider->GetTicketPacks();
    _loaded = true;
    SetShopItems();
}

void ShopTicketListManager::SetShopItems() {
    // The store is started before the catalogue has arrived, so its events can come first. They
    // stop here, and StartAsync fills the tiles once the rows are in.
    if (!_loaded) return;
    const Region region = Statics->UserRegion();
    FillTiles<TicketShopItem>(content, ticketItems, VisibleRows(_ticketShopData.ticketShopItems),
                              [this, region](const Button& tile, const TicketShopItem& pack) {
                                  const_cast<TicketShopItem&>(pack).priceData = UnitPrice(&*_iapSystem, region, pack);
                                  Text(tile->Find("amount")).SetText(std::to_string(pack.ticket));
                                  Image(tile->Find("coinIcon")).SetSprite(Sprite("items/ticket"));
                                  Image(tile->Find("image")).SetSprite(TicketPicture(pack));
                                  Text(tile->Find("price")).SetText(pack.priceData->PriceString);
                                  Text(tile->Find("name")).SetText(pack.GetLocalizeName());
                                  tile.OnClick(*this, [this, id = std::string(pack.shopItem), n = pack.ticket] {
                                      BaseSoundManager::PlaySimpleClickSound();
                                      ClickedOnItem(id, n);
                                  });
                              });
}

void ShopTicketListManager::ClickedOnItem(const std::string& shopItem, int ticket) {
    _selectedShopItem = shopItem;
    _selectedShopItemTicket = ticket;
    Prefs().SetString("lastShopItemSelected", shopItem);
    if (_iapSystem) _iapSystem->Purchase({shopItem, static_cast<int>(PurchaseType::Ticket)});
}

void ShopTicketListManager::UpdatePlayerTicket(const WalletChange& change) {
    WaitingPanel::DisplayWaitingDialog(false);
    const int tickets = change.after.ticket;
    // The balance must have grown by exactly the chosen pack: with 5 noted and a pack of 10, 15
    // passes, while 12 or 20 opens no dialog. The first test also stops a sum that equals the old
    // balance, as when no pack has been chosen (5 + 0).
    if (tickets <= ticketBeforePurchase || tickets != AddSat(ticketBeforePurchase, _selectedShopItemTicket)) return;
    const auto& rows = _ticketShopData.ticketShopItems;
    const auto pack =
        std::ranges::find_if(rows, [&](const TicketShopItem& row) { return row.shopItem == _selectedShopItem; });
    // A free pack, or a product that the catalogue does not hold, is not reported as income, but
    // the dialog still opens.
    if (pack != rows.end() && pack->cost > 0) {
        Platform().analytics->SendResource(
            {platform::ResourceFlow::Source, "ticket", _selectedShopItemTicket, "purchase", "Ticket Pack"});
        Platform().analytics->SendBusiness({"IRR", pack->cost, "Ticket Pack", _selectedShopItem, "Shop"});
        Platform().analytics->SendPurchase(pack->cost, _selectedShopItem);
    }
    txtSuccessPayment.SetLocalized(LocalizeTableName::shop, "shop_success_payment_ticket_dialog_description",
                                   {_selectedShopItemTicket});
    imgSuccessPayment.SetSprite(pack != rows.end() ? TicketPicture(*pack) : Sprite("shop/tickets0"));
    OpenShopDialog(SuccessPaymentDialog);
}

}  // namespace korvel
