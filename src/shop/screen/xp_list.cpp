/*
 * Sells XP boosters for money, one running at a time. StartAsync loads the catalogue, starts the
 * store and fills the tiles, and the store's start or failure fills them again for the prices. A
 * click first checks the booster's end in the profile and then either opens a dialog or starts the
 * purchase. A success asks the server for the wallet and shows nothing itself.
 */
#include "shop/screen/xp_list.h"

#include <chrono>

#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "net/network_manager.h"
#include "shop/screen/shop_list_manager.h"

namespace korvel {

std::string XpDurationText(const XpItem& pack) {
    using namespace std::chrono;
    switch (static_cast<XpType>(pack.type)) {
        case XpType::type1:
            return GetLocalizedString("xp_hours", LocalizeTableName::shop,
                                      {duration_cast<hours>(seconds(pack.timeDuration)).count()});
        case XpType::type2:
            // Both units drop the rest: 90000 seconds are 25 hours as type1 but 1 day as type2.
            return GetLocalizedString("xp_days", LocalizeTableName::shop, {seconds(pack.timeDuration) / hours(24)});
    }
    // The empty text is a signal to SetShopItems, which then leaves the tile's duration text as it
    // is.
    return {};
}

std::string XpTitle(const XpItem& pack) {
    // A Persian row without a name falls through to the built title, so the tile is not left
    // nameless.
    if (Strings().Locale() == kPersian && !pack.shopName.empty()) return std::string(pack.shopName);
    return GetLocalizedString("xp_name", LocalizeTableName::shop, {pack.label, XpDurationText(pack)});
}

void XpManager::Awake() {
    Button(alreadyHaveOneDialog->Find("ok")).OnClick(*this, [] {
        BaseSoundManager::PlaySimpleBackSound();
        CustomSceneManager::Back();
    });
}

void XpManager::OnEnable() {
    Prefs().SetString("lastXpShopItemSelected", "");
    if (!_iapSystem) return;
    const auto rebuild = [this] {
        WaitingPanel::DisplayWaitingDialog(false);
        SetShopItems();
    };
    _iapSystem->Initialized.Add(*this, rebuild);
    _iapSystem->InitializeFailed.Add(*this, [rebuild](const InitializeFailedEventArgs&) { rebuild(); });
    // As on the ticket tab, a failure that names no product is a leftover's, which nobody here bought.
    _iapSystem->PurchaseFailed.Add(*this, [this](const PurchaseFailedEventArgs& args) {
        if (!args.ProductId.empty()) OpenShopDialog(FailPurchaseDialog);
    });
    _iapSystem->PurchaseSucceeded.Add(*this, [](const PurchaseSucceededEventArgs& args) {
        // Other kinds of purchase are heard here as well. For a booster the wallet is asked for,
        // since the event itself does not carry the new end time into the profile.
        if (ShopUtility::TryGetPurchaseType(args.ProductId) != PurchaseType::Xp) return;
        if (const auto network = NetworkManager::Instance()) network->SendRequest(CmdGetPlayerCoin);
    });
}

void XpManager::OnDisable() {
    if (_iapSystem) Unfollow(*_iapSystem, *this);
}

void XpManager::Start() {
    Run(StartAsync());
}

Task<> XpManager::StartAsync() {
    // The rows are awaited before the store is started, so that events set off by this start find
    // something to fill.
    _xpPackData = co_await _shopPackProvider->GetXpPacks();
    if (_iapSystem) _iapSystem->Initialize();
    SetShopItems();
}

// Without the server's switch there are no rows, also when the store starts late.
void XpManager::SetShopItems() {
    // The heading goes with its list: it is hidden when the switch is off and also when no row is
    // visible.
    xpTitle->SetActive(_xpPackData.isXpBoosterActive && !VisibleRows(_xpPackData.xpShopItems).empty());
    if (!_xpPackData.isXpBoosterActive) return;
    FillTiles<XpItem>(
        content, xpItems, VisibleRows(_xpPackData.xpShopItems), [this](const Button& tile, const XpItem& pack) {
            Text(tile->Find("name")).SetText(XpTitle(pack));
            // The tile is the one that other packs use, so its currency icon and amount are
            // switched off and the duration takes their place.
            tile->Find("coinIcon")->SetActive(false);
            tile->Find("amount")->SetActive(false);
            tile->Find("duration")->SetActive(true);
            if (auto text = XpDurationText(pack); !text.empty()) {
                Text(tile->Find("duration")).SetText(std::move(text));
            }
            // A bonus of 0 hides the badge; a label of 50 reads "+50 %".
            tile->Find("bonus")->SetActive(pack.label != 0);
            // As the coin packs' badge: the sign first reads right in either direction, where "% +" reads
            // backwards in English.
            Text(tile->Find("bonus")).SetText(fmt::format("+{} %", pack.label));
            Text(tile->Find("price"))
                .SetText(UnitPrice(_iapSystem ? &*_iapSystem : nullptr, Statics->UserRegion(), pack).PriceString);
            // Two products have pictures of their own; another product keeps the picture that the
            // tile came with.
            if (pack.shopItem == "xp1" || pack.shopItem == "xp2") {
                Image(tile->Find("image")).SetSprite(Sprite(pack.shopItem == "xp1" ? "shop/xp1" : "shop/xp2"));
            }
            tile.OnClick(*this, [this, id = std::string(pack.shopItem)] {
                BaseSoundManager::PlaySimpleClickSound();
                ClickedOnItem(id);
            });
        });
}

void XpManager::ClickedOnItem(const std::string& xpShopItem) {
    // The profile holds the booster's end in Unix seconds. With the clock at 1000, an end of 1001
    // opens the dialog, while an end of 1000 is over and lets the purchase go on.
    if (PlayerProfileManager::playerProfile->xpBoosterTime > static_cast<double>(Statics->CurrentUnixTimeSeconds())) {
        return CustomSceneManager::OpenDialog(alreadyHaveOneDialog);
    }
    Prefs().SetString("lastXpShopItemSelected", "");
    selectedXpShopItem = xpShopItem;
    if (_iapSystem) _iapSystem->Purchase({xpShopItem, static_cast<int>(PurchaseType::Xp)});
    Prefs().SetString("lastXpShopItemSelected", xpShopItem);
}

}  // namespace korvel
