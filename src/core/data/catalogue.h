// The server's catalogue of avatars, card backs, messages, emoji and gifts, as the static store keeps it.
// Class names and the order of fields are the files' format. A lookup of a missing row throws std::out_of_range.
#pragma once

#include <string>
#include <vector>

#include "core/data/item_types.h"
#include "platform/record.h"

namespace korvel {

using platform::NullableText;

// A default row reads as avatar_0 at price 0, because avatar_0 has code 0. It cannot be told from
// a real row with those values, so never use one to mean "no avatar".
struct AvatarItem {
    AvatarType avatarType{};
    int price = 0;

    static constexpr char kClassName[] = "Serializable.Static.Item.AvatarItem";
    KORVEL_FIELDS(avatarType, price)
};

struct AvatarData {
    std::vector<AvatarItem> avatarPrices;

    // The avatar's price.
    int Item(AvatarType avatarType) const;

    static constexpr char kClassName[] = "Serializable.Static.AvatarData";
    KORVEL_FIELDS(avatarPrices)
};

// Either name may be null. A default row has the code of pack1, which is 0, and not an unset one.
struct CardPackItem {
    CardPackType cardPackType{};
    NullableText name;
    NullableText nameEn;
    int price = 0;

    // Gives a plain std::string, so callers need not handle the null that the two name fields may
    // hold.
    std::string GetLocalizeName() const;

    static constexpr char kClassName[] = "Serializable.Static.Item.CardPackItem";
    KORVEL_FIELDS(cardPackType, name, nameEn, price)
};

struct CardPackData {
    std::vector<CardPackItem> cardPacks;

    // Hands out a reference and not a copy. Keep this record alive while using it: a reference
    // kept from a temporary, such as the result of LoadOrEmpty, would dangle.
    const CardPackItem& Item(CardPackType cardPackType) const;

    static constexpr char kClassName[] = "Serializable.Static.CardPackData";
    KORVEL_FIELDS(cardPacks)
};

// The three numbers are not interchangeable: EmojiItemData::Item selects by packageId, which many
// rows may share, while emojiId picks the picture.
struct EmojiItem {
    int id = 0;
    int emojiId = 0;  // The picture.
    int packageId = 0;

    static constexpr char kClassName[] = "Serializable.Static.Item.EmojiItem";
    KORVEL_FIELDS(id, emojiId, packageId)
};

struct EmojiItemData {
    std::vector<EmojiItem> emojiItems;

    // Every emoji of the pack, possibly none.
    std::vector<EmojiItem> Item(int packageId) const;

    static constexpr char kClassName[] = "Serializable.Static.EmojiItemData";
    KORVEL_FIELDS(emojiItems)
};

// The price is for the whole pack, as EmojiItem has none. There is no GetLocalizeName here, so
// whoever shows the pack chooses between the two names and deals with a null one.
struct EmojiPackItem {
    int id = 0;
    NullableText packName;
    NullableText packNameEn;
    int price = 0;
    int time = 0;  // How long a bought pack lasts.

    static constexpr char kClassName[] = "Serializable.Static.Item.EmojiPackItem";
    KORVEL_FIELDS(id, packName, packNameEn, price, time)
};

struct EmojiPackData {
    std::vector<EmojiPackItem> emojiPackItems;

    // Throws for an unknown id, unlike EmojiItemData::Item, which answers an unknown pack with an
    // empty list.
    const EmojiPackItem& Item(int id) const;

    static constexpr char kClassName[] = "Serializable.Static.EmojiPackData";
    KORVEL_FIELDS(emojiPackItems)
};

// Gifts are priced one by one, unlike emoji and messages, whose price stands on the pack.
struct GiftItem {
    int id = 0;
    int giftId = 0;
    int giftPackId = 0;
    int price = 0;

    static constexpr char kClassName[] = "Serializable.Static.Item.GiftItem";
    KORVEL_FIELDS(id, giftId, giftPackId, price)
};

struct GiftItemData {
    std::vector<GiftItem> giftItems;

    // Every gift of the pack, possibly none.
    std::vector<GiftItem> Item(int packId) const;
    // Needs both numbers to find one gift. For a pack without gifts this overload throws, while
    // the one above gives an empty list.
    const GiftItem& Item(int packId, int giftId) const;

    static constexpr char kClassName[] = "Serializable.Static.GiftItemData";
    KORVEL_FIELDS(giftItems)
};

struct GiftPackItem {
    int id = 0;
    NullableText packName;
    NullableText packNameEn;

    static constexpr char kClassName[] = "Serializable.Static.Item.GiftPackItem";
    KORVEL_FIELDS(id, packName, packNameEn)
};

// Has no lookup by id, so callers walk the rows themselves.
struct GiftPackData {
    std::vector<GiftPackItem> giftPackItems;

    static constexpr char kClassName[] = "Serializable.Static.GiftPackData";
    KORVEL_FIELDS(giftPackItems)
};

struct MessageItem {
    int id = 0;
    int packageId = 0;
    NullableText message;
    NullableText messageInEnglish;
    // Two rows that differ only here are equal under operator==, so comparing rows cannot reveal a
    // change of type.
    int type = 0;

    std::string GetLocalizeName() const;
    // `type` is not compared.
    bool operator==(const MessageItem& other) const;

    static constexpr char kClassName[] = "Serializable.Static.Item.MessageItem";
    KORVEL_FIELDS(id, packageId, message, messageInEnglish, type)
};

struct MessageItemData {
    std::vector<MessageItem> messageItems;

    const MessageItem& Item(int id) const;

    static constexpr char kClassName[] = "Serializable.Static.MessageItemData";
    KORVEL_FIELDS(messageItems)
};

// The pack's key is packageId; there is no separate id as in EmojiPackItem. A default row is
// inactive, so isActive must be set for a pack to count as active.
struct MessagePackItem {
    int packageId = 0;
    NullableText packageName;
    NullableText packageNameInEnglish;
    int price = 0;
    bool isActive = false;

    std::string GetLocalizeName() const;

    static constexpr char kClassName[] = "Serializable.Static.Item.MessagePackItem";
    KORVEL_FIELDS(packageId, packageName, packageNameInEnglish, price, isActive)
};

struct MessagePackData {
    std::vector<MessagePackItem> messagePackItems;

    const MessagePackItem& Item(int packageId) const;

    static constexpr char kClassName[] = "Serializable.Static.MessagePackData";
    KORVEL_FIELDS(messagePackItems)
};

}  // namespace korvel
