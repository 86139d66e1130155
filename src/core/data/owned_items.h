// What the player has bought, as the player store keeps it. Class and field names are the files' format.
#pragma once

#include <vector>

#include "core/data/item_types.h"
#include "platform/record.h"

namespace korvel {

struct PlayerAvatars {
    std::vector<AvatarType> purchasedAvatars;

    bool Exist(AvatarType avatarType) const;

    static constexpr char kClassName[] = "Serializable.Player.PlayerAvatars";
    KORVEL_FIELDS(purchasedAvatars)
};

struct PlayerCardPacks {
    std::vector<CardPackType> purchasedCardPacks;

    bool Contains(CardPackType cardPackType) const;
    void Add(CardPackType cardPackType) { purchasedCardPacks.push_back(cardPackType); }

    static constexpr char kClassName[] = "Serializable.Player.PlayerCardPacks";
    KORVEL_FIELDS(purchasedCardPacks)
};

struct PlayerEmojiItem {
    int emojiPackId = 0;
    double emojiPackEndOfTime = 0;

    static constexpr char kClassName[] = "Serializable.Player.Item.PlayerEmojiItem";
    KORVEL_FIELDS(emojiPackId, emojiPackEndOfTime)
};

struct PlayerEmojiPacks {
    std::vector<PlayerEmojiItem> purchasedEmojiPack;

    bool Contains(int emojiPackId) const;
    // Throws std::out_of_range for a pack that the player does not own.
    PlayerEmojiItem& Item(int emojiPackId);
    void Add(PlayerEmojiItem item) { purchasedEmojiPack.push_back(item); }

    static constexpr char kClassName[] = "Serializable.Player.PlayerEmojiPacks";
    KORVEL_FIELDS(purchasedEmojiPack)
};

struct PlayerMessagePacks {
    std::vector<int> purchasedMessagePacks;

    bool Contains(int messagePackId) const;
    void Add(int messagePackId) { purchasedMessagePacks.push_back(messagePackId); }

    static constexpr char kClassName[] = "Serializable.Player.PlayerMessagePacks";
    KORVEL_FIELDS(purchasedMessagePacks)
};

}  // namespace korvel
