// The store of the server's catalogue: `StaticDataManager::LoadOrEmpty<AvatarData>(StaticDataFileName::Avatars)`.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/data/catalogue.h"
#include "core/data/data_store.h"
#include "core/data/setting_records.h"
#include "core/data/shop_catalogue.h"
#include "realtime/data_object.h"

namespace korvel {

namespace StaticDataFileName {

// Writers and HasAllFiles find a file by these names alone. After a name is changed, a file saved
// under the old one is no longer found.
inline constexpr std::string_view Avatars = "Avatars.dat";
inline constexpr std::string_view CardPack = "CardPack.dat";
inline constexpr std::string_view MessagePack = "MessagePack.dat";
inline constexpr std::string_view MessageItem = "MessageItem.dat";
inline constexpr std::string_view EmojiItem = "EmojiItem.dat";
inline constexpr std::string_view EmojiPack = "EmojiPack.dat";
inline constexpr std::string_view GiftItem = "GiftItem.dat";
inline constexpr std::string_view GiftPack = "GiftPack.dat";
inline constexpr std::string_view CoinShop = "CoinShop.dat";
inline constexpr std::string_view SubscriptionShopItem = "SubscriptionShopItem.dat";
inline constexpr std::string_view XpPack = "XpPack.dat";
inline constexpr std::string_view Korvel = "Korvel.dat";
inline constexpr std::string_view OtherStatic = "OtherStatic.dat";
// Has the same record type as MessageItem, so only the name keeps the two apart.
inline constexpr std::string_view RecentMessageItem = "RecentMessageItem.dat";
inline constexpr std::string_view TicketShop = "TicketShop.dat";

// A new file belongs here and also in the table inside HasAllFiles, which is what ties its name to
// a record type.
inline constexpr std::array filesName{Avatars,   CardPack, MessagePack, MessageItem,       EmojiItem,
                                      EmojiPack, GiftItem, GiftPack,    CoinShop,          SubscriptionShopItem,
                                      XpPack,    Korvel,   OtherStatic, RecentMessageItem, TicketShop};

}  // namespace StaticDataFileName

// Each writer replaces one file with what the login brought.
struct StaticDataManager : CacheStore<kStaticStore> {
    // True only if every named file passes; for a known name that means its content can be read as
    // its record, not just that the file is there.
    static bool HasAllFiles(std::span<const std::string_view> files);

    // The writers that take rows keep the order of the array, one record for each object. An empty
    // array saves an empty list and does not leave the earlier file in place.
    static void SaveAvatarsData(const realtime::DataArray& rows);
    static void SaveCardPackData(const realtime::DataArray& rows);
    static void SaveMessagePackData(const realtime::DataArray& rows);
    static void SaveMessageItemData(const realtime::DataArray& rows);
    static void SaveEmojiItemData(const realtime::DataArray& rows);
    static void SaveEmojiPackData(const realtime::DataArray& rows);
    static void SaveGiftItemData(const realtime::DataArray& rows);
    static void SaveGiftPackData(const realtime::DataArray& rows);
    static void SaveCoinShopData(const realtime::DataArray& rows);
    static void SaveSubscriptionShopItemData(const realtime::DataArray& rows);
    // The flag is stored beside the rows and is not read from them, so the caller has to supply
    // it.
    static void SaveXpPackData(const realtime::DataArray& rows, bool isXpBoosterActive);
    // Keeps no rows unless Statics->TicketCurrencyIsActive.
    static void SaveTicketShopData(const realtime::DataArray& rows);
    // Takes the whole login object, because its values are single keys there and not an array of
    // rows.
    static void SaveKorvelData(const realtime::DataObject& login);
    // Also copies the settings into Statics. A value of the wrong kind throws before anything is written.
    static void SaveOtherStaticData(const realtime::DataObject& login);

    // Replaces the stored list with the one given and adds nothing to it, so the caller must pass
    // every message that is to be kept.
    static void SaveRecentMessageItemData(const MessageItemData& messages);
};

}  // namespace korvel
