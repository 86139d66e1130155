/*
 * Takes the card-back rows from the catalogue through buying, loading and fitting. Awake makes the
 * rows, Start gives them nodes and buttons, and UpdateUi redraws one from the owned list, its
 * catalogue price and the profile's cardPackCode, so these must be up to date before it is called.
 * A click is first noted in clickedIndexCode and then sent to the server; the answer comes back
 * through PurchaseResponse or CardPackChanged. SelectedIndexCode holds the fitted back, and both
 * rows are redrawn after a change so that the old one loses its mark.
 */
#include "shop/screen/card_pack_manager.h"

#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "core/data/player_data_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/data/purchasable_item_type.h"
#include "core/data/static_data_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "engine/application.h"
#include "engine/time.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/services.h"
#include "table/cards/card_assets.h"
#include "table/cards/card_pack_asset_loader.h"

namespace korvel {
namespace {

PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

// The order of the rows.
constexpr std::array kShownOrder{CardPackType::pack1, CardPackType::pack7, CardPackType::pack2, CardPackType::pack3,
                                 CardPackType::pack4, CardPackType::pack5, CardPackType::pack6};
constexpr int kLoadTries = 5;

// The pointer leads into data itself, so it holds only as long as the list is not changed. Null
// means that the catalogue has no such back.
const CardPackItem* CatalogueRow(const CardPackData& data, CardPackType type) {
    const auto row = std::ranges::find(data.cardPacks, type, &CardPackItem::cardPackType);
    return row == data.cardPacks.end() ? nullptr : &*row;
}

// Picture numbers are one above the enum's value: value 0 is found under "cards/pack1".
std::int64_t PackNumber(CardPackType type) {
    return std::int64_t{static_cast<int>(type)} + 1;
}

Sprite BackPicture(CardPackType type) {
    return Sprite(fmt::format("cards/pack{}/{}", PackNumber(type), BackKey()));
}

}  // namespace

// The order of the tests matters. An owned back at 500 that is not current is Purchased, and at 0
// it is Free; one that is not owned and costs 500 is for sale even if it is current. Downloading
// never comes from here: DownloadCardPacks sets it for as long as it runs.
CardPackMode DetectCardPackMode(bool owned, int price, bool current) {
    if (owned && !current) return price != 0 ? CardPackMode::Purchased : CardPackMode::Free;
    if (!owned && price != 0) return CardPackMode::BuyByGold;
    if (!current) return CardPackMode::Free;
    return CardPackMode::Selected;
}

int CardPackManager::CurrentCardPackCode() {
    return Profile().cardPackCode;
}

// A back that the catalogue lacks has no price or name, so it is left out.
void CardPackManager::Awake() {
    playerCardPacks = PlayerDataManager::LoadFromBinaryFile<PlayerCardPacks>(PlayerDataFileName::CardPacks);
    cardPackData = StaticDataManager::LoadOrEmpty<CardPackData>(StaticDataFileName::CardPack);
    for (const CardPackType type : kShownOrder) {
        // Since a row is made only for a back in the catalogue, UpdateUi and ClickedOnItem can use
        // CatalogueRow's result without a null test.
        if (CatalogueRow(cardPackData, type)) _cardPacks.push_back({.type = type});
    }
    Button(confirmDialog->Find("confirm")).OnClick(*this, &CardPackManager::OnBtnConfirmInConfirmPurchaseDialog_Click);
    for (const char* name : {"cancel", "close"}) {
        Button(confirmDialog->Find(name)).OnClick(*this, [] {
            CustomSceneManager::Back();
            BaseSoundManager::PlaySimpleBackSound();
        });
    }
    PlayerProfile::CardPackChanged->Add(*this, [this](const PlayerProfile&) { ChangeCardPack(); });
}

void CardPackManager::Start() {
    for (Row& row : _cardPacks) {
        row.node = content.Add("shop/screen/CardBackTile.qml");
        row.node->SetName("cardPack" + std::to_string(static_cast<int>(row.type)));
        Image(row.node->Find("cardPack")).SetSprite(BackPicture(row.type));
        // The handlers keep the type and look the row up at each click, so they hold no reference
        // into _cardPacks.
        const CardPackType type = row.type;
        Button(row.node->Find("fit")).OnClick(*this, [this, type] {
            BaseSoundManager::PlaySimpleClickSound();
            // Has to come before OnBtnFit_Click, which sends whatever clickedIndexCode names.
            if (Row* clicked = RowOf(type)) ClickedOnItem(*clicked);
            OnBtnFit_Click();
        });
        Button(row.node->Find("buy")).OnClick(*this, [this, type] {
            BaseSoundManager::PlaySimpleClickSound();
            // Has to come first here too, as it sets the price that the confirm dialog shows.
            if (Row* clicked = RowOf(type)) ClickedOnItem(*clicked);
            OnBtnPurchase_Click();
        });
        UpdateUi(&row);
        if (row.selected) ClickedOnItem(row);
    }
    content.Rebuild();
    // No row came out as Selected, for instance because the current back has a price and is not in
    // the owned list. Its row is remembered all the same, so that a later change redraws it.
    if (!SelectedIndexCode) {
        if (Row* current = RowOf(static_cast<CardPackType>(CurrentCardPackCode()))) SelectedIndexCode = current->type;
    }
}

void CardPackManager::OnDestroy() {
    // Backs that PurchaseResponse added to the list reach the file here.
    PlayerDataManager::SaveAsBinaryFormat(playerCardPacks, PlayerDataFileName::CardPacks);
}

CardPackManager::Row* CardPackManager::RowOf(CardPackType type) {
    const auto row = std::ranges::find(_cardPacks, type, &Row::type);
    return row == _cardPacks.end() ? nullptr : &*row;
}

void CardPackManager::UpdateUi(Row* row) {
    // Lets callers hand over RowOf's result as it is.
    if (!row) return;
    const CardPackItem& item = *CatalogueRow(cardPackData, row->type);
    const bool current = static_cast<int>(row->type) == CurrentCardPackCode();
    const CardPackMode mode = DetectCardPackMode(playerCardPacks.Contains(row->type), item.price, current);
    row->selected = mode == CardPackMode::Selected;
    if (row->selected) {
        // A row takes over the click the first time it is found fitted; later redraws leave the
        // player's own click alone.
        if (std::exchange(row->firstUpdate, false)) clickedIndexCode = row->type;
        SelectedIndexCode = row->type;
    }
    SetType(*row, mode);
    Text(row->node->Find("name")).SetText(item.GetLocalizeName());
    Text(row->node->Find("buy")).SetText(mode == CardPackMode::BuyByGold ? std::to_string(item.price) : "");
}

// Each mode shows exactly one of the four parts: the price button, the fitted mark, the fit button
// or the progress bar.
void CardPackManager::SetType(Row& row, CardPackMode mode) {
    row.mode = mode;
    const bool fit = mode == CardPackMode::Free || mode == CardPackMode::Purchased;
    row.node->Find("buy")->SetActive(mode == CardPackMode::BuyByGold);
    row.node->Find("fitted")->SetActive(mode == CardPackMode::Selected);
    row.node->Find("fit")->SetActive(fit);
    row.node->Find("progress")->SetActive(mode == CardPackMode::Downloading);
}

void CardPackManager::ClickedOnItem(Row& row) {
    if (clickedIndexCode) {
        // Cleared before the new row is marked, so a second click on the same row still leaves it
        // selected.
        if (Row* previous = RowOf(*clickedIndexCode)) previous->selected = false;
    }
    clickedIndexCode = row.type;
    row.selected = true;
    // A row that is not for sale leaves the purchase code and price of the last one that was.
    if (row.mode == CardPackMode::BuyByGold) {
        _cardPackPurchaseCode = row.type;
        _selectedCardPackPrice = CatalogueRow(cardPackData, row.type)->price;
    }
}

void CardPackManager::OnBtnFit_Click() {
    if (!clickedIndexCode) return;
    // Taken down by ChangeCardPack when the profile reports the new back.
    WaitingPanel::DisplayWaitingDialog(true);
    NetworkManager::Instance()->SendChangeCardPackRequest(static_cast<int>(*clickedIndexCode));
}

void CardPackManager::OnBtnPurchase_Click() {
    priceTextInConfirmDialog.SetText(std::to_string(_selectedCardPackPrice));
    CustomSceneManager::OpenDialog(confirmDialog);
}

void CardPackManager::OnBtnConfirmInConfirmPurchaseDialog_Click() {
    if (!clickedIndexCode || !_cardPackPurchaseCode) return;
    // Spares the server a request that the known coins cannot pay: 499 coins stop at a price of
    // 500, while 500 go on. The server can still refuse, which PurchaseResponse handles.
    if (Profile().coin < CatalogueRow(cardPackData, *clickedIndexCode)->price) {
        CustomSceneManager::Back();
        if (const auto topMenu = TopMenuController::OfScene(node())) topMenu->OpenNotEnoughCoinDialog();
        return;
    }
    if (confirmDialog->IsActive()) CustomSceneManager::CloseDialog(confirmDialog);
    WaitingPanel::DisplayWaitingDialog(true);
    NetworkManager::Instance()->PurchaseItem(PurchasableItemType::cardPack, static_cast<int>(*_cardPackPurchaseCode));
    BaseSoundManager::PlayBuyThingsClickSound();
}

void CardPackManager::PurchaseResponse(const realtime::DataObject& reply) {
    if (reply.Contains("notEnoughCoin")) {
        if (const auto topMenu = TopMenuController::OfScene(node())) topMenu->OpenNotEnoughCoinDialog();
        return;
    }
    WaitingPanel::DisplayWaitingDialog(true);
    // Set before any redraw, because UpdateUi compares each row with this code.
    Profile().cardPackCode = reply.GetInt("playerCardPack");
    if (reply.Contains("alreadyHas")) {
        if (SelectedIndexCode) UpdateUi(RowOf(*SelectedIndexCode));
        if (clickedIndexCode) UpdateUi(RowOf(*clickedIndexCode));
        return WaitingPanel::DisplayWaitingDialog(false);
    }
    const auto type = static_cast<CardPackType>(Profile().cardPackCode);
    // The back must count as owned before the download ends, or the last UpdateUi would offer it
    // for sale again.
    if (!playerCardPacks.Contains(type)) playerCardPacks.Add(type);
    // Not awaited, so the level, xp and coins below do not wait for the picture.
    Run(DownloadCardPacks());
    // The top bar shows both as it hears the wallet change.
    Profile().level = reply.GetInt("playerLevel");
    Profile().xp = reply.GetInt("playerXp");
    Profile().UpdatePlayerWallet({{"coin", reply.GetInt("playerCoin")}});
    const CardPackItem* bought = clickedIndexCode ? CatalogueRow(cardPackData, *clickedIndexCode) : nullptr;
    Platform().analytics->SendResource(
        {platform::ResourceFlow::Sink, "coin", bought ? bought->price : 0, "purchase", "buyCardPack"});
}

void CardPackManager::ChangeCardPack() {
    WaitingPanel::DisplayWaitingDialog(false);
    // The old fitted row comes first: redrawing the clicked one may overwrite SelectedIndexCode,
    // and the old row would then keep its mark.
    if (SelectedIndexCode) UpdateUi(RowOf(*SelectedIndexCode));
    if (clickedIndexCode) UpdateUi(RowOf(*clickedIndexCode));
}

// The first 30 % is a timed fill that waits for nobody; the rest follows the picture. A picture that never comes is
// given up after a few tries: the row takes its mode, and the table draws pack 1's back meanwhile.
Task<> CardPackManager::DownloadCardPacks() {
    if (!clickedIndexCode) co_return;
    // Copied, since the player may click another row while this routine waits.
    const CardPackType type = *clickedIndexCode;
    // The pointer stays good across the waits because _cardPacks grows only in Awake.
    Row* row = RowOf(type);
    if (!row) co_return;
    SetType(*row, CardPackMode::Downloading);
    const Widget bar = row->node->Find("progress");
    const auto show = [&] {
        bar->Set("fill", row->fill);
        bar->Set("text", fmt::format("{}%", static_cast<int>(std::nearbyint(row->fill * 100))));
    };
    while (row->fill < 0.3f) {
        co_await NextFrame();
        // Each frame covers a share of what is left: at 0.02 s the share is 0.1, so the fill goes
        // 0, 0.03, 0.057. The clamp keeps a long frame from passing 0.3, and as the steps shrink
        // without end, the next line jumps the last bit.
        row->fill += (0.3f - row->fill) * std::clamp(static_cast<float>(Time::Delta().count()) * 5, 0.0f, 1.0f);
        if (row->fill > 0.29f) row->fill = 0.3f;
        show();
    }
    for (int attempt = 1;; ++attempt) {
        WaitingPanel::DisplayWaitingDialog(true);
        // The loader outlives the scene, and may answer after this routine has ended.
        const auto loaded = std::make_shared<std::optional<bool>>();
        CardPackAssetLoader::instance->GetSprite(
            PackNumber(type), BackKey(), [loaded](const Sprite&) { *loaded = true; },
            [loaded](const std::string&) { *loaded = false; });
        // Empty means no answer yet; true and false both end the wait.
        co_await WaitUntil([loaded] { return loaded->has_value(); });
        if (**loaded) break;
        // Five tries have four pauses of 2 s between them, so giving up takes at least 8 s.
        if (attempt == kLoadTries) {
            Log::Warning("The picture of card back {} could not be had", PackNumber(type));
            break;
        }
        co_await Wait(2s);
    }
    row->fill = 1;
    show();
    // By now the profile names the new back, so the old row loses its mark here and the next line
    // moves this one from Downloading to its real mode.
    if (SelectedIndexCode) UpdateUi(RowOf(*SelectedIndexCode));
    UpdateUi(RowOf(type));
    WaitingPanel::DisplayWaitingDialog(false);
}

}  // namespace korvel
