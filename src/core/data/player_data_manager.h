// The store of what the player owns, and of the profile.
#pragma once

#include <string_view>

#include "core/data/data_store.h"
#include "core/data/owned_items.h"
#include "realtime/data_object.h"

namespace korvel {

namespace PlayerDataFileName {

inline constexpr std::string_view Avatars = "PlayerAvatars.dat";
inline constexpr std::string_view CardPacks = "PlayerCardPacks.dat";
inline constexpr std::string_view EmojiPacks = "PlayerEmojiPacks.dat";
inline constexpr std::string_view MessagePacks = "PlayerMessagePacks.dat";
inline constexpr std::string_view Profile = "PlayerProfile.dat";

}  // namespace PlayerDataFileName

struct PlayerDataManager {
    static void SaveAsBinaryFormat(const auto& record, std::string_view fileName) {
        kPlayerStore.Save(platform::Value::Of(record), fileName);
    }

    // Never fails: a missing or damaged file gives an empty record, and the next save replaces it.
    template <class T>
    static T LoadFromBinaryFile(std::string_view fileName) {
        return kPlayerStore.LoadOrEmpty<T>(fileName);
    }

    // Each replaces one file with what the server says the player owns.
    static void SavePlayerAvatarsData(const realtime::DataArray& rows);
    static void SavePlayerCardPacksData(const realtime::DataArray& rows);
    static void SavePlayerEmojiPacksData(const realtime::DataArray& rows);
    static void SavePlayerMessagePacksData(const realtime::DataArray& rows);
};

}  // namespace korvel
