/*
 * Turns the server's rows into records of owned items and saves each kind to its own file. A save
 * replaces the whole list and merges nothing, so an empty array leaves the player with no items of
 * that kind.
 */
#include "core/data/player_data_manager.h"

#include "core/data/rows.h"

namespace korvel {

using realtime::DataArray;
using realtime::DataObject;

void PlayerDataManager::SavePlayerAvatarsData(const DataArray& rows) {
    // Any int fits the enum, so a code without a named constant is kept: 7 becomes AvatarType{7}.
    const auto read = [](const DataObject& row) { return AvatarType{row.GetInt("avatarId")}; };
    SaveAsBinaryFormat(PlayerAvatars{ReadRows(rows, read)}, PlayerDataFileName::Avatars);
}

void PlayerDataManager::SavePlayerCardPacksData(const DataArray& rows) {
    const auto read = [](const DataObject& row) { return CardPackType{row.GetInt("cardPackId")}; };
    SaveAsBinaryFormat(PlayerCardPacks{ReadRows(rows, read)}, PlayerDataFileName::CardPacks);
}

// The only owned kind whose rows carry an end time; it is stored as sent, and expired packs are
// not dropped here.
void PlayerDataManager::SavePlayerEmojiPacksData(const DataArray& rows) {
    const auto read = [](const DataObject& row) {
        return PlayerEmojiItem{row.GetInt("emojiPackId"), row.GetDouble("endOfTime")};
    };
    SaveAsBinaryFormat(PlayerEmojiPacks{ReadRows(rows, read)}, PlayerDataFileName::EmojiPacks);
}

void PlayerDataManager::SavePlayerMessagePacksData(const DataArray& rows) {
    const auto read = [](const DataObject& row) { return row.GetInt("messagePackId"); };
    SaveAsBinaryFormat(PlayerMessagePacks{ReadRows(rows, read)}, PlayerDataFileName::MessagePacks);
}

}  // namespace korvel
