/*
 * Rents out one pack of emoji and passes on the one the player picks. Whether emoji may be used is
 * settled in the constructor, and after that only a completed purchase changes it. Build makes the
 * buttons, while Present sets locks, offer and countdown afresh from the current state. A tap on
 * an emoji either closes the panel and raises Chosen or, while locked, draws attention to the
 * offer. An order sets _isWaiting, which stays set until OnPurchased or OnRefused clears it.
 */
#include "table/messages/emoji_panel.h"

#include <algorithm>

#include "core/data/player_profile_manager.h"
#include "core/data/purchasable_item_type.h"
#include "core/data/static_data_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

constexpr int kPackId = 1;  // The only one in use.

bool IsVip() {
    return PlayerProfileManager::playerProfile->isVip;
}

}  // namespace

EmojiPanel::EmojiPanel() : ChatPanel("table/messages/EmojiPanel.qml") {
    const auto packs = StaticDataManager::LoadOrEmpty<EmojiPackData>(StaticDataFileName::EmojiPack).emojiPackItems;
    // If the catalogue lacks the pack, _offer stays empty. Build then leaves the rent button
    // without a handler, which is why OnBtnPurchaseEmoji_Click can read _offer without testing it.
    if (const auto pack = std::ranges::find(packs, kPackId, &EmojiPackItem::id); pack != packs.end()) _offer = *pack;
    _isUsable = IsVip() || RentLeft() > 0s;
}

// The clock is cut to whole seconds: with an end time of 1000 and a clock of 940500 ms this gives
// 1000 - 940 = 60 s. A rent that has run out gives a negative value, so callers test for more than
// zero.
Seconds EmojiPanel::RentLeft() {
    if (!_purchasedEmoji.Contains(kPackId)) return 0s;
    return Seconds(_purchasedEmoji.Item(kPackId).emojiPackEndOfTime) -
           std::chrono::seconds(Statics->CountdownUnixTimeMilliSeconds() / 1000);
}

void EmojiPanel::Build() {
    const Layout emojiContent = ScrollView(Part("emojis")).Content();
    for (const auto& item :
         StaticDataManager::LoadOrEmpty<EmojiItemData>(StaticDataFileName::EmojiItem).Item(kPackId)) {
        const std::string id = std::to_string(item.emojiId);
        const Button button = _emojiButtons.emplace_back(emojiContent.Add("table/messages/EmojiButton.qml"));
        button->SetName("emoji" + id);
        if (const Sprite sprite("emoji/" + id); sprite.Exists()) Image(button.node()).SetSprite(sprite);
        // The handler keeps its own copy of item, as it runs long after the loop has ended.
        button.OnClick(*this, [this, item] { OnBtnEmoji_Click(item.emojiId); });
    }
    emojiContent.Rebuild();

    if (!_offer) return;
    Text(Part("rentTime")).SetLocalized("table_chat", "rent_for", {Seconds(_offer->time)});
    const Button rent = Part("rent");
    rent.SetLocalized("table_chat", "rent_price", {_offer->price});
    rent.OnClick(*this, &EmojiPanel::OnBtnPurchaseEmoji_Click);
}

void EmojiPanel::Present() {
    for (const Button& button : _emojiButtons) button->Set("locked", !_isUsable);
    Part("offer")->SetActive(!_isUsable && _offer);
    Part("rent")->SetInteractable(!_isWaiting);
    // Present runs again on each refresh, so the former countdown is stopped first and one loop at
    // a time writes the label.
    _countdown.Stop();
    _countdown = Run(SetEmojiRemainingTime());
}

Task<> EmojiPanel::SetEmojiRemainingTime() {
    const Text txtEmojiTimer = Part("rentLeft");
    // Ends by hiding the label, at once for a VIP or when nothing is rented. It leaves _isUsable
    // alone, so the emoji stay unlocked when the time reaches zero.
    while (!IsVip() && RentLeft() > 0s) {
        txtEmojiTimer->SetActive(true);
        txtEmojiTimer.SetLocalized("table_chat", "rent_left", {RentLeft()});
        co_await Wait(1s);
    }
    txtEmojiTimer->SetActive(false);
}

void EmojiPanel::OnBtnEmoji_Click(int emojiIndex) {
    if (!_isUsable) return ShowRentOffer();
    Close();
    Chosen({.kind = TableMessage::Kind::Emoji, .id = emojiIndex});
}

// A locked emoji points to the way to unlock it.
void EmojiPanel::ShowRentOffer() {
    BaseSoundManager::PlaySimpleClickSound();
    const Ref<Node> offer = Part("offer");
    // The offer is hidden when there is no pack to rent, and then the click sound is the whole
    // response.
    if (!offer->IsActive()) return;
    const Ref<Node> bar = offer->Find("bar");
    // A quick second tap may find the last pulse still running; killing it lets the new one start
    // cleanly from 1.08.
    bar->KillTweens();
    bar->SetScale(1.08f);
    bar->ScaleTo(1, 0.4s).SetEase(Ease::OutBack);
}

void EmojiPanel::OnBtnPurchaseEmoji_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    if (!CheckCoins(_offer->price)) return;
    // A second tap before the reply would pay twice.
    _isWaiting = true;
    Present();
    NetworkManager::Instance()->PurchaseItem(PurchasableItemType::emojiPack, kPackId);
}

// Also runs when the server says the pack is already owned. A renewal overwrites the end time of
// the existing entry instead of adding a second one. The saved file is what the constructor reads
// for the next table. The caller refreshes the panel afterwards.
void EmojiPanel::OnPurchased(const realtime::DataObject& reply) {
    BaseSoundManager::PlayBuyThingsClickSound();
    _isWaiting = false;
    _isUsable = true;
    const int packId = reply.GetInt("playerEmojiPack");
    if (!_purchasedEmoji.Contains(packId)) _purchasedEmoji.Add({.emojiPackId = packId});
    _purchasedEmoji.Item(packId).emojiPackEndOfTime = reply.GetDouble("endOfTime");
    PlayerDataManager::SaveAsBinaryFormat(_purchasedEmoji, PlayerDataFileName::EmojiPacks);
}

}  // namespace korvel
