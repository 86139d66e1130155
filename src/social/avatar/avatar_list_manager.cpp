/*
 * Runs the avatar picker: a tile works out its mode from price, ownership and the worn code, and
 * the picker shows the button that suits the clicked tile. Awake loads the owned avatars and the
 * catalogue before it makes the tiles; Start then refreshes them and selects the worn one. Wearing
 * and buying only send requests. ChangeAvatar, called by the top menu's AvatarFitted and at the
 * end of PurchaseResponse, then reads every tile's state anew. The owned list grows in memory and
 * is written when the scene is destroyed.
 */
#include "social/avatar/avatar_list_manager.h"

#include <algorithm>

#include "core/data/player_data_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/data/purchasable_item_type.h"
#include "core/data/static_data_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel::Avatar {
namespace {

// Dereferenced unchecked, so the profile must be set before the scene wakes.
PlayerProfile& Own() {
    return *PlayerProfileManager::playerProfile;
}

}  // namespace

// At price 500 an unworn avatar gives BuyByGold until it is owned, and Purchased after. At price 0
// neither priced case can match, so it is Free whether owned or not.
AvatarMode DetectAvatarMode(int price, bool owned, bool worn) {
    if (worn) return AvatarMode::Selected;
    if (!owned && price > 0) return AvatarMode::BuyByGold;
    return owned && price > 0 ? AvatarMode::Purchased : AvatarMode::Free;
}

void AvatarItem::Awake() {
    node().SetName("avatar" + std::to_string(_code));
    Image(Find("picture")).SetSprite(Statics->GetAvatar(_code));
    Button(&node()).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        if (const auto picker = AvatarListManager::Instance()) picker->ClickedOnItem(this);
    });
}

void AvatarItem::UpdateUi() {
    const auto picker = AvatarListManager::Instance();
    const int price = picker->GetAvatarPrice(_code).value_or(0);
    type = DetectAvatarMode(price, picker->CheckPlayerHasIt(_code), AvatarListManager::CheckCurrentAvatar(_code));
    // The tile receives the mode as a number, Free 0 to Selected 3, so reordering the enum changes
    // what AvatarTile.qml is given.
    node().Set("mode", static_cast<int>(type));
    const Text badge = Find("price");
    if (type == AvatarMode::BuyByGold) {
        badge.SetLocalized(LocalizeTableName::avatar, "tile_price", {price});
    } else {
        // A tile that was on sale still carries its price text, which has to go once the avatar is
        // bought.
        badge.SetText("");
    }
}

void AvatarItem::SetSelect(bool selected) const {
    node().Set("selected", selected);
}

AvatarListManager::AvatarListManager() : _topMenu(Find("topMenu")->Attach<TopMenuController>()) {}

// An empty result means that the catalogue has no row, which differs from a price of 0: Awake
// skips the first and offers the second as free.
std::optional<int> AvatarListManager::GetAvatarPrice(int code) const {
    const auto row = std::ranges::find(avatarData.avatarPrices, AvatarType{code}, &korvel::AvatarItem::avatarType);
    if (row == avatarData.avatarPrices.end()) return std::nullopt;
    return row->price;
}

bool AvatarListManager::CheckCurrentAvatar(int code) {
    return Own().avatarCode == code;
}

void AvatarListManager::Awake() {
    playerAvatars = PlayerDataManager::LoadFromBinaryFile<PlayerAvatars>(PlayerDataFileName::Avatars);
    avatarData = StaticDataManager::LoadOrEmpty<AvatarData>(StaticDataFileName::Avatars);
    _topMenu->AvatarFitted.Add(*this, &AvatarListManager::ChangeAvatar);
    _topMenu->BackPressed.Add(*this, &AvatarListManager::BtnCloseDialog);
    Button(Find("topMenu/back")).OnClick(*this, &AvatarListManager::BtnCloseDialog);
    buttonFit.OnClick(*this, &AvatarListManager::OnBtnFit_Click);
    buttonPurchaseGold.OnClick(*this, &AvatarListManager::OnBtnPurchase_Click);
    Button(panelConfirmDialog->Find("confirm"))
        .OnClick(*this, &AvatarListManager::OnBtnConfirmInConfirmPurchaseDialog_Click);
    for (const char* name : {"cancel", "close"}) {
        Button(panelConfirmDialog->Find(name))
            .OnClick(*this, &AvatarListManager::OnBtnCancelInConfirmPurchaseDialog_Click);
    }

    // A code that the catalogue lacks would have no price to show or to pay.
    for (int code = 0; code < kAvatarCount; ++code) {
        if (!GetAvatarPrice(code)) {
            Log::Warning("The catalogue has no price for avatar {}, which is not offered", code);
            continue;
        }
        avatars[code] = content.Add("social/avatar/AvatarTile.qml")->Attach<AvatarItem>(code);
    }
    txtPlayerName.SetText(Own().playerName);
}

void AvatarListManager::OnDestroy() {
    PlayerDataManager::SaveAsBinaryFormat(playerAvatars, PlayerDataFileName::Avatars);
}

// After the tiles have woken, so that each knows its state.
void AvatarListManager::ShowWorn() {
    for (const auto& [code, tile] : avatars) tile->UpdateUi();
    // A worn code without a tile selects nothing; clickedAvatar then stays empty, and the fit, buy
    // and confirm handlers return at once.
    const auto worn = avatars.find(Own().avatarCode);
    if (worn != avatars.end()) ClickedOnItem(worn->second);
}

// Also called by ShowWorn and ChangeAvatar, so the click sound is left to the tile's own handler.
// The old tile is deselected before the new one is marked, so a second tap on the same tile leaves
// it selected.
void AvatarListManager::ClickedOnItem(Ref<AvatarItem> item) {
    if (clickedAvatar) clickedAvatar->SetSelect(false);
    clickedAvatar = item;
    item->UpdateUi();
    item->SetSelect(true);
    motherAvatarImage.SetSprite(Statics->GetAvatar(item->Code()));
    const AvatarMode mode = item->Mode();
    // Free and Purchased share the fit button, so each of the four modes switches on exactly one
    // of the three.
    buttonPurchaseGold->SetActive(mode == AvatarMode::BuyByGold);
    buttonFitted->SetActive(mode == AvatarMode::Selected);
    buttonFit->SetActive(mode == AvatarMode::Free || mode == AvatarMode::Purchased);
    if (mode == AvatarMode::BuyByGold) {
        Text(buttonPurchaseGold.node())
            .SetLocalized(LocalizeTableName::avatar, "buy_for", {GetAvatarPrice(item->Code()).value_or(0)});
    }
}

void AvatarListManager::ChangeAvatar() {
    WaitingPanel::DisplayWaitingDialog(false);
    // Every tile is refreshed, not just the clicked one, because the avatar worn until now must
    // leave Selected as well. The profile has to hold the new code before this runs, since the
    // tiles compare against it.
    for (const auto& [code, tile] : avatars) tile->UpdateUi();
    if (clickedAvatar) ClickedOnItem(clickedAvatar);
}

void AvatarListManager::BtnCloseDialog() {
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::Back();
}

void AvatarListManager::OnBtnFit_Click() {
    if (!clickedAvatar) return;
    BaseSoundManager::PlaySimpleClickSound();
    // The request carries name and avatar together, so the current name goes along unchanged.
    NetworkManager::Instance()->SendChangeAvatarAndNameRequest(Own().playerName, clickedAvatar->Code());
}

void AvatarListManager::OnBtnPurchase_Click() {
    if (!clickedAvatar) return;
    BaseSoundManager::PlaySimpleClickSound();
    priceTextInConfirmDialog.SetLocalized(LocalizeTableName::avatar, "price",
                                          {GetAvatarPrice(clickedAvatar->Code()).value_or(0)});
    CustomSceneManager::OpenDialog(panelConfirmDialog);
}

void AvatarListManager::OnBtnConfirmInConfirmPurchaseDialog_Click() {
    if (!clickedAvatar) return;
    // With 300 coins and a price of 500 no request is sent; with exactly 500 the purchase goes
    // ahead. The confirm dialog is closed first, so that it does not stay beneath the next one.
    if (Own().coin < GetAvatarPrice(clickedAvatar->Code()).value_or(0)) {
        CustomSceneManager::Back();
        return _topMenu->OpenNotEnoughCoinDialog();
    }
    WaitingPanel::DisplayWaitingDialog(true);
    NetworkManager::Instance()->PurchaseItem(PurchasableItemType::avatar, clickedAvatar->Code());
    BaseSoundManager::PlayBuyThingsClickSound();
}

void AvatarListManager::OnBtnCancelInConfirmPurchaseDialog_Click() {
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::Back();
}

void AvatarListManager::PurchaseResponse(const realtime::DataObject& data) {
    if (data.Contains("notEnoughCoin")) {
        // The player may have closed the confirm dialog before the reply came. Back() also leaves
        // the scene, so it is called only while that dialog is on top.
        if (CustomSceneManager::IsTopDialog(panelConfirmDialog)) CustomSceneManager::Back();
        return _topMenu->OpenNotEnoughCoinDialog();
    }
    const int code = data.GetInt("playerAvatar");
    if (code < 0 || code >= kAvatarCount) return Log::Warning("A purchase reply names avatar {}", code);
    // An avatar owned already is worn all the same, and stays off sale.
    if (!CheckPlayerHasIt(code)) playerAvatars.purchasedAvatars.push_back(AvatarType{code});
    // For an avatar owned already, the coins, level and XP are left alone and no spending is
    // reported.
    if (!data.Contains("alreadyHas")) {
        _topMenu->ChangeCoin(data.GetInt("playerCoin"));
        _topMenu->ChangeLevelAndXp(data.GetInt("playerLevel"), data.GetInt("playerXp"));
        Platform().analytics->SendResource(
            {platform::ResourceFlow::Sink, "coin", GetAvatarPrice(code).value_or(0), "purchase", "buyAvatar"});
    }
    _topMenu->ChangeAvatar(code);
    // The confirm dialog has stayed open since the request was sent.
    if (CustomSceneManager::IsTopDialog(panelConfirmDialog)) CustomSceneManager::Back();
    ChangeAvatar();
}

}  // namespace korvel::Avatar
