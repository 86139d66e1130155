/*
 * Finds catalogue rows by their keys and picks names by locale. Lookups of a single row go through
 * FirstRow with a predicate on the key, while lookups of a whole pack return a list of their own,
 * which the caller may change freely.
 */
#include "core/data/catalogue.h"

#include <tuple>

#include "core/data/rows.h"
#include "core/data/shop_catalogue.h"
#include "core/localization/localize.h"

namespace korvel {

int AvatarData::Item(AvatarType avatarType) const {
    return FirstRow(avatarPrices, [=](const auto& row) { return row.avatarType == avatarType; }).price;
}

const CardPackItem& CardPackData::Item(CardPackType cardPackType) const {
    return FirstRow(cardPacks, [=](const auto& row) { return row.cardPackType == cardPackType; });
}

std::vector<EmojiItem> EmojiItemData::Item(int packageId) const {
    std::vector<EmojiItem> pack = emojiItems;
    // Filtering the copy leaves the catalogue whole, and erase_if keeps the rows' order. With
    // package ids 1, 2, 1 and a `packageId` of 1, the first and third rows remain; an unknown id
    // gives an empty list.
    std::erase_if(pack, [=](const auto& row) { return row.packageId != packageId; });
    return pack;
}

const EmojiPackItem& EmojiPackData::Item(int id) const {
    return FirstRow(emojiPackItems, [=](const auto& row) { return row.id == id; });
}

std::vector<GiftItem> GiftItemData::Item(int packId) const {
    std::vector<GiftItem> pack = giftItems;
    std::erase_if(pack, [=](const auto& row) { return row.giftPackId != packId; });
    return pack;
}

// Both ids must match in the same row, so a gift id is looked up only within its pack.
const GiftItem& GiftItemData::Item(int packId, int giftId) const {
    return FirstRow(giftItems, [=](const auto& row) { return row.giftPackId == packId && row.giftId == giftId; });
}

const MessageItem& MessageItemData::Item(int id) const {
    return FirstRow(messageItems, [=](const auto& row) { return row.id == id; });
}

const MessagePackItem& MessagePackData::Item(int packageId) const {
    return FirstRow(messagePackItems, [=](const auto& row) { return row.packageId == packageId; });
}

// The texts count too: a row with a changed translation differs from its earlier copy under the
// same id.
bool MessageItem::operator==(const MessageItem& other) const {
    return std::tie(id, packageId, message, messageInEnglish) ==
           std::tie(other.id, other.packageId, other.message, other.messageInEnglish);
}

std::string CardPackItem::GetLocalizeName() const {
    return ByLocale(name, nameEn);
}
std::string MessageItem::GetLocalizeName() const {
    return ByLocale(message, messageInEnglish);
}
std::string MessagePackItem::GetLocalizeName() const {
    return ByLocale(packageName, packageNameInEnglish);
}
std::string ShopRow::GetLocalizeName() const {
    return ByLocale(shopName, shopNameEn);
}

}  // namespace korvel
