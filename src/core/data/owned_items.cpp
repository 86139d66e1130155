/*
 * Answers what the player owns by scanning the short lists of bought items; a duplicate entry does
 * no harm to these checks.
 */
#include "core/data/owned_items.h"

#include "core/data/rows.h"

namespace korvel {

bool PlayerAvatars::Exist(AvatarType avatarType) const {
    return std::ranges::count(purchasedAvatars, avatarType) > 0;
}

bool PlayerCardPacks::Contains(CardPackType cardPackType) const {
    return std::ranges::count(purchasedCardPacks, cardPackType) > 0;
}

bool PlayerEmojiPacks::Contains(int emojiPackId) const {
    return std::ranges::count(purchasedEmojiPack, emojiPackId, &PlayerEmojiItem::emojiPackId) > 0;
}

// Gives the first matching row itself, so a caller can change its end time in place. The change
// reaches the file only when the record is saved, and Add may invalidate the reference.
PlayerEmojiItem& PlayerEmojiPacks::Item(int emojiPackId) {
    return FirstRow(purchasedEmojiPack, [=](const auto& pack) { return pack.emojiPackId == emojiPackId; });
}

bool PlayerMessagePacks::Contains(int messagePackId) const {
    return std::ranges::count(purchasedMessagePacks, messagePackId) > 0;
}

}  // namespace korvel
