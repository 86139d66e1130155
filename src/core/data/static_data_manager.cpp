/*
 * Turns the server's objects into typed records and saves each group as a file of its own in the
 * static store. Catalogue rows go through ReadRows with a small reader that makes one record of
 * one object, and the finished list is saved whole. The scalar settings follow a table instead:
 * kSettings ties a login key to a field of OtherStaticData and, for most rows, to a field of
 * Statics. SaveOtherStaticData runs through that table twice, to read and then to copy, before it
 * saves. HasAllFiles works from the other end and tests whether the files on disk can still be
 * read as their records.
 */
#include "core/data/static_data_manager.h"

#include "core/data/rows.h"
#include "core/statics.h"
#include "platform/files.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;
namespace File = StaticDataFileName;

// The values are matched to the fields of AvatarItem by position, here and in most readers below,
// so a field that is moved in a record must be moved in its reader too.
AvatarItem ReadAvatar(const DataObject& row) {
    return {AvatarType{row.GetInt("enumId")}, row.GetInt("price")};
}

// A null name stays null in the record instead of becoming an empty text, so the two can still be
// told apart after loading.
CardPackItem ReadCardPack(const DataObject& row) {
    return {CardPackType{row.GetInt("enumId")}, TextOrNull(row, "name"), TextOrNull(row, "nameEn"),
            row.GetInt("price")};
}

// The English name is under "name_english" here, but under "nameEn" for card, emoji and gift
// packs. Any positive isActive counts as true, so 2 is active, whereas isVisible in ReadShopRow
// must be exactly 1.
MessagePackItem ReadMessagePack(const DataObject& row) {
    return {row.GetInt("id"), TextOrNull(row, "name"), TextOrNull(row, "name_english"), row.GetInt("price"),
            row.GetInt("isActive") > 0};
}

MessageItem ReadMessage(const DataObject& row) {
    return {row.GetInt("id"), row.GetInt("packageId"), TextOrNull(row, "message"), TextOrNull(row, "message_english"),
            row.GetInt("type")};
}

EmojiItem ReadEmoji(const DataObject& row) {
    return {row.GetInt("id"), row.GetInt("emojiId"), row.GetInt("emojiPack")};
}

EmojiPackItem ReadEmojiPack(const DataObject& row) {
    return {row.GetInt("id"), TextOrNull(row, "name"), TextOrNull(row, "nameEn"), row.GetInt("price"),
            row.GetInt("time")};
}

GiftItem ReadGift(const DataObject& row) {
    return {row.GetInt("id"), row.GetInt("giftId"), row.GetInt("giftPackId"), row.GetInt("price")};
}

GiftPackItem ReadGiftPack(const DataObject& row) {
    return {row.GetInt("id"), TextOrNull(row, "name"), TextOrNull(row, "nameEn")};
}

// Reads the columns that all four shops share, so each shop's reader adds only its own. The price
// key is spelled "GPCost", unlike the field, and its double is narrowed to the float that the file
// keeps.
ShopRow ReadShopRow(const DataObject& row) {
    return {
        .id = row.GetInt("id"),
        .shopName = TextOrNull(row, "shopName"),
        .shopNameEn = TextOrNull(row, "shopNameEn"),
        .shopItem = TextOrNull(row, "shopItem"),
        .cost = row.GetInt("cost"),
        .gpCost = static_cast<float>(row.GetDouble("GPCost")),
        .active = row.GetInt("active"),
        .priority = row.GetInt("priority"),
        .isVisible = row.GetInt("isVisible") == 1,
    };
}

// The ShopRow base is the first value, and the pack's own fields follow in the order of their
// declaration. That is not the order of KORVEL_FIELDS, where active, priority and isVisible stand
// between label and iconIndex.
CoinShopItem ReadCoinPack(const DataObject& row) {
    return {ReadShopRow(row),
            row.GetInt("coin"),
            row.GetInt("vipCoin"),
            row.GetInt("vipPackageType"),
            row.GetInt("vipPackageTime"),
            row.GetInt("label"),
            row.GetInt("iconIndex"),
            std::nullopt};
}

SubscriptionShopItem ReadSubscription(const DataObject& row) {
    return {ReadShopRow(row), row.GetInt("time"), row.GetInt("type"), row.GetInt("label")};
}

// The key "time" fills timeDuration. The shared reader also fills shopNameEn, which is lost on
// saving because XpItem does not list it among its fields.
XpItem ReadXpBooster(const DataObject& row) {
    return {ReadShopRow(row), row.GetInt("time"), row.GetInt("type"), row.GetInt("label")};
}

TicketShopItem ReadTicketPack(const DataObject& row) {
    return {ReadShopRow(row), row.GetInt("ticket"), row.GetInt("iconIndex"), std::nullopt};
}

// The login's settings that the file keeps: each has one row, from its key through the file's field to the field of
// Statics that the game reads, where the setting is explained.
namespace settings {

using Stored = OtherStaticData;
using Bag = SettingsBag;

// How a key's value becomes the field, where the field's type alone does not say.
enum class Read {
    // The type of the field picks the call: GetBool for a bool, GetInt for an int, GetFloat for a
    // float.
    AsField,
    Switch,    // An integer that counts only when it is 1.
    JsonText,  // The value itself as JSON, or an empty text when the key is missing.
};

// Each member matters only to some field types: read to bools and texts, whenMissing to ints, and
// onlyAboveZero to numbers and bools. Setting one for another type changes nothing.
struct Rule {
    Read read = Read::AsField;
    std::optional<int> whenMissing;  // Else 0, false or no text.
    bool onlyAboveZero = false;      // Else Statics keeps what it holds.
};

// Chooses by the type of the field at compile time, and only then by the rule. Since the test for
// JsonText comes after the typed branches, it is reached only by the text fields.
template <class Field>
Field ReadField(const DataObject& login, std::string_view key, const Rule& rule) {
    if constexpr (std::is_same_v<Field, bool>) {
        // With Switch, an integer 1 gives true and 0 or 2 gives false. Without it the value itself
        // is read as a bool.
        return rule.read == Read::Switch ? login.GetInt(key) == 1 : login.GetBool(key);
    } else if constexpr (std::is_same_v<Field, int>) {
        // With whenMissing = -1, a login without the key gives -1, while a login that says 0 gives
        // 0. The test is for the key and not for null, so a key that is present goes to GetInt.
        return rule.whenMissing && !login.Contains(key) ? *rule.whenMissing : login.GetInt(key);
    } else if constexpr (std::is_same_v<Field, float>) {
        return login.GetFloat(key);
    } else if constexpr (std::is_same_v<Field, ChatPlatform>) {
        // Every text but "node" selects the game server, so an unknown platform name falls back to
        // it.
        return login.GetString(key) == "node" ? ChatPlatform::NodeJS : ChatPlatform::GameServer;
    } else if constexpr (std::is_same_v<Field, std::optional<platform::Int32Array>>) {
        // Tested before the array is read, so that null is stored as no value and not as an empty
        // array.
        if (login.Get(key).IsNull()) return std::nullopt;
        return login.GetIntArray(key);
    } else if (rule.read == Read::JsonText) {
        // ToJson takes the value whatever its JSON kind is, so a list or an object is kept as one
        // text.
        return login.Contains(key) ? login.Get(key).ToJson() : "";
    } else {
        return TextOrNull(login, key);
    }
}

// Decides whether a value may replace the one in Statics. Under onlyAboveZero, 0 and -5 are
// refused and 1 passes; without that rule every value passes.
template <class Field>
bool Passes(const Rule& rule, const Field& value) {
    // The constexpr test keeps the comparison with 0 from being compiled for texts, arrays and
    // other types that are not numbers.
    if constexpr (std::is_arithmetic_v<Field>) return !rule.onlyAboveZero || value > 0;
    return true;
}

// Turns the type that the file keeps into the type that Statics holds. The caller must name Held,
// since it cannot be deduced from the argument.
template <class Held, class Field>
Held Convert(const Field& value) {
    // A plain number is wrapped explicitly where Statics holds a Seconds, so the record can go on
    // storing an int or a float.
    if constexpr (std::is_same_v<Held, Seconds>) {
        return Seconds(value);
    } else if constexpr (requires { value.value_or(Held{}); }) {
        // Reached by the optional types. A missing value becomes a default Held, so a null in the
        // login overwrites what Statics held before.
        return value.value_or(Held{});
    } else {
        return value;
    }
}

// The two steps of one row. Behind std::function the types of the key's fields disappear, which
// lets rows for ints, texts and arrays share one array. The second step takes its value from the
// record, not from the login.
struct Setting {
    std::function<void(const DataObject& login, Stored& stored)> read;
    std::function<void(const Stored& stored, Bag& bag)> copy;
};

// `held` is null for a setting that only the file keeps.
template <class Field, class Held = std::nullptr_t>
Setting Row(std::string_view key, Field Stored::* field, Held held = nullptr, Rule rule = {}) {
    // The lambdas outlive this call, so they capture by value. The key is only a view, and so it
    // must point to text that lasts, as the literals in kSettings do.
    return {
        [=](const DataObject& login, Stored& stored) { stored.*field = ReadField<Field>(login, key, rule); },
        [=](const Stored& stored, Bag& bag) {
            // Without a field of Statics, Held is the type of nullptr, and bag.*held could not be
            // compiled. The copy step of such a row is then empty.
            if constexpr (!std::is_null_pointer_v<Held>) {
                using HeldField = std::remove_reference_t<decltype(bag.*held)>;
                // The test looks at the stored value before it is converted. If Statics holds 5
                // and the login says 0 under onlyAboveZero, Statics stays at 5 while the record,
                // and so the file, has 0.
                if (Passes(rule, stored.*field)) bag.*held = Convert<HeldField>(stored.*field);
            }
        },
    };
}

constexpr Rule kSwitch{.read = Read::Switch};
// A limit of 0 would stop the videos, and a keep-alive interval of 0 would send a request on every frame.
constexpr Rule kOnlyAboveZero{.onlyAboveZero = true};

// The keys are the server's spelling and need not match the field: "dailyRewardCoin" fills
// rewardDailyCoins. A row with no third argument, or with nullptr there, is only saved. The order
// of the rows does not affect the file, whose order comes from KORVEL_FIELDS.
const Setting kSettings[] = {
    Row("vipLeaderboardReward", &Stored::vipLeaderBoardReward, &Bag::VipLeaderBoardReward),
    Row("chatCoolDown", &Stored::chatCoolDownTimer, &Bag::ChatCoolDownTimer),
    Row("videoCountLimit", &Stored::maxAllowedVideoSeen, &Bag::MaxAllowedVideoSeen, kOnlyAboveZero),
    Row("videoPeriod", &Stored::timeHourRangeToCheckVideoSeen, &Bag::TimeHourRangeToCheckVideoSeen, kOnlyAboveZero),
    Row("inviteReward", &Stored::invitedFriendCoinReward, &Bag::InvitedFriendCoinReward),
    Row("invitingReward", &Stored::invitingFriendCoinReward, &Bag::InvitingFriendCoinReward),
    Row("invitingRewardVip", &Stored::invitingFriendVipReward, &Bag::InvitingFriendVipReward),
    Row("videoReward", &Stored::videoAdSceneCoinReward, &Bag::VideoAdSceneCoinReward),
    Row("everyNGameSpecialVideoAd", &Stored::everyNGameSpecialVideoAd, &Bag::EveryNGameSpecialVideoAd),
    Row("maxChatMessage", &Stored::maxChatMessage),
    Row("roundEntranceValue", &Stored::roundEntranceValue, &Bag::RoundEntranceValue),
    Row("minNumberPlayerToStartFriendGame", &Stored::minNumberPeopleToStartFriendGame,
        &Bag::MinNumberPeopleToStartFriendGame),
    Row("timeoutRetryToConnect", &Stored::timeoutRetryToConnect, &Bag::TimeoutRetryToConnect),
    Row("timeoutReadyToStart", &Stored::timeoutReadyToStart, &Bag::TimeoutReadyToStart),
    Row("timeOutInviteToFriendGame", &Stored::timeoutInviteFriendToFriendGame, &Bag::TimeoutInviteFriendToFriendGame),
    Row("maxNumberFriendsInFriendList", &Stored::maxNumberPlayerInFriendList, &Bag::MaxNumberPlayerInFriendList),
    Row("isFriendListActive", &Stored::isFriendListActive, &Bag::IsFriendListActive, kSwitch),
    Row("minLevelUsingFriendGame", &Stored::minLevelUsingFriendGame, &Bag::minLevelUsingFriendGame),
    Row("minLevelUsingPublicChat", &Stored::minLevelUsingPublicChat, &Bag::minLevelUsingPublicChat),
    Row("minLevelJoiningTelegramChatGroup", &Stored::minLevelJoiningTelegramChatGroup,
        &Bag::minLevelJoiningTelegramChatGroup),
    Row("minLevelUsingFriendList", &Stored::minLevelUsingFriendList, &Bag::minLevelUsingFriendList),
    Row("minLevelUsingCafeBazzarPayment", &Stored::minLevelUsingCafeBazzarPayment, nullptr, {.whenMissing = -1}),
    Row("dailyRewardCoin", &Stored::rewardDailyCoins),
    Row("domainToCheckInternetConnection", &Stored::domainToCheckInternetConnection,
        &Bag::DomainToCheckInternetConnection),
    Row("sendEmptyRequestTime", &Stored::sendEmptyRequestTime, &Bag::SendEmptyRequestTime, kOnlyAboveZero),
    Row("adProviders", &Stored::adProvidersInJson, nullptr, {.read = Read::JsonText}),
    Row("telegramLink", &Stored::telegramLink, &Bag::TelegramLink),
    Row("GameSupportLink", &Stored::GameSupportLink, &Bag::GameSupportLink),
    Row("beingAbleToChatInTableWithoutVip", &Stored::beingAbleToChatInTableWithoutVip,
        &Bag::beingAbleToChatInTableWithoutVip, kSwitch),
    Row("isChatActiveInFriendGame", &Stored::isChatActiveInFriendGame, nullptr, kSwitch),
    Row("friendGameIsActivate", &Stored::FriendGameIsActivate, &Bag::FriendGameIsActivate),
    Row("offlineGameIsActivate", &Stored::OfflineGameIsActivate, &Bag::OfflineGameIsActivate),
    Row("onlineGameIsActivate", &Stored::OnlineGameIsActivate, &Bag::OnlineGameIsActivate),
    Row("recentInGameMessageCount", &Stored::recentInGameMessageCount, &Bag::recentInGameMessageCount),
    Row("chatPlatform", &Stored::chatPlatform, &Bag::chatPlatform),
    Row("chatPublicRoomName", &Stored::chatPublicRoomName, &Bag::chatPublicRoomName),
    Row("chatSocketIp", &Stored::chatSocketIp, &Bag::chatSocketIp),
    Row("chatSocketPort", &Stored::chatSocketPort, &Bag::chatSocketPort),
    Row("MaxPlayerCountInFriendSearch", &Stored::maxPlayerCountInFriendSearch, &Bag::MaxPlayerCountInFriendSearch),
    Row("SearchingFriendsByNameIsActive", &Stored::searchingFriendsByNameIsActive,
        &Bag::SearchingFriendsByNameIsActive),
    Row("maxSuggestFriendsCount", &Stored::maxSuggestFriendsCount, &Bag::maxSuggestFriendsCount),
};

}  // namespace settings

}  // namespace

// Looks up each name in a table that pairs a file with the check for its record type. A new file
// needs an entry there, or it is only tested for being present.
bool StaticDataManager::HasAllFiles(std::span<const std::string_view> files) {
    // A file is read whole, not only found: a server that thinks the catalogue is cached sends none of it again, and
    // "OtherStatic.dat" is never read back, so nothing else would notice damage.
    static constexpr std::pair<std::string_view, bool (DataStore::*)(std::string_view) const> kRecords[] = {
        {File::Avatars, &DataStore::IsWhole<AvatarData>},
        {File::CardPack, &DataStore::IsWhole<CardPackData>},
        {File::MessagePack, &DataStore::IsWhole<MessagePackData>},
        {File::MessageItem, &DataStore::IsWhole<MessageItemData>},
        {File::EmojiItem, &DataStore::IsWhole<EmojiItemData>},
        {File::EmojiPack, &DataStore::IsWhole<EmojiPackData>},
        {File::GiftItem, &DataStore::IsWhole<GiftItemData>},
        {File::GiftPack, &DataStore::IsWhole<GiftPackData>},
        {File::CoinShop, &DataStore::IsWhole<CoinShopData>},
        {File::SubscriptionShopItem, &DataStore::IsWhole<SubscriptionShopData>},
        {File::XpPack, &DataStore::IsWhole<XpPackData>},
        {File::Korvel, &DataStore::IsWhole<KorvelData>},
        {File::OtherStatic, &DataStore::IsWhole<OtherStaticData>},
        {File::RecentMessageItem, &DataStore::IsWhole<MessageItemData>},
        {File::TicketShop, &DataStore::IsWhole<TicketShopData>},
    };
    // Stops at the first file that fails; an empty list gives true.
    return std::ranges::all_of(files, [](std::string_view name) {
        const auto* record = std::ranges::find(kRecords, name, [](const auto& entry) { return entry.first; });
        // A name outside the table has no known record type, so only its presence can be tested.
        // For the others, -> binds before .*, so the entry's check is called on kStaticStore.
        return record == std::end(kRecords) ? platform::FileExists(kStaticStore.PathOf(name))
                                            : (kStaticStore.*record->second)(name);
    });
}

// The rows are all read before the save begins, so if the reader throws, the earlier file is left
// as it was. The other list writers below work in the same order.
void StaticDataManager::SaveAvatarsData(const DataArray& rows) {
    SaveAsBinaryFormat(AvatarData{ReadRows(rows, ReadAvatar)}, File::Avatars);
}

void StaticDataManager::SaveCardPackData(const DataArray& rows) {
    SaveAsBinaryFormat(CardPackData{ReadRows(rows, ReadCardPack)}, File::CardPack);
}

void StaticDataManager::SaveMessagePackData(const DataArray& rows) {
    SaveAsBinaryFormat(MessagePackData{ReadRows(rows, ReadMessagePack)}, File::MessagePack);
}

void StaticDataManager::SaveMessageItemData(const DataArray& rows) {
    SaveAsBinaryFormat(MessageItemData{ReadRows(rows, ReadMessage)}, File::MessageItem);
}

void StaticDataManager::SaveEmojiItemData(const DataArray& rows) {
    SaveAsBinaryFormat(EmojiItemData{ReadRows(rows, ReadEmoji)}, File::EmojiItem);
}

void StaticDataManager::SaveEmojiPackData(const DataArray& rows) {
    SaveAsBinaryFormat(EmojiPackData{ReadRows(rows, ReadEmojiPack)}, File::EmojiPack);
}

void StaticDataManager::SaveGiftItemData(const DataArray& rows) {
    SaveAsBinaryFormat(GiftItemData{ReadRows(rows, ReadGift)}, File::GiftItem);
}

void StaticDataManager::SaveGiftPackData(const DataArray& rows) {
    SaveAsBinaryFormat(GiftPackData{ReadRows(rows, ReadGiftPack)}, File::GiftPack);
}

void StaticDataManager::SaveCoinShopData(const DataArray& rows) {
    SaveAsBinaryFormat(CoinShopData{ReadRows(rows, ReadCoinPack)}, File::CoinShop);
}

void StaticDataManager::SaveSubscriptionShopItemData(const DataArray& rows) {
    SaveAsBinaryFormat(SubscriptionShopData{ReadRows(rows, ReadSubscription)}, File::SubscriptionShopItem);
}

// The flag comes from the caller and does not filter the rows: with false, the boosters are still
// saved.
void StaticDataManager::SaveXpPackData(const DataArray& rows, bool isXpBoosterActive) {
    SaveAsBinaryFormat(XpPackData{isXpBoosterActive, ReadRows(rows, ReadXpBooster)}, File::XpPack);
}

// The file is written even when tickets are off. Its empty list then replaces the rows of an
// earlier login.
void StaticDataManager::SaveTicketShopData(const DataArray& rows) {
    TicketShopData shop;
    // Statics must already hold the flag of this login when this runs. If it is set afterwards,
    // the rows passed here are judged by the old value.
    if (Statics->TicketCurrencyIsActive) shop.ticketShopItems = ReadRows(rows, ReadTicketPack);
    SaveAsBinaryFormat(shop, File::TicketShop);
}

// These four values go only to the file; unlike SaveOtherStaticData, this does not touch Statics.
void StaticDataManager::SaveKorvelData(const DataObject& login) {
    const KorvelData promotion{
        .isCrossPromotionActive = login.GetInt("isCrossPromotionActive"),
        .levelToShowCrossPromotion = login.GetInt("levelToShowCrossPromotion"),
        .countOfShowingPromotion = login.GetInt("countOfShowingPromotion"),
        .crossPromotionUrl = login.GetString("crossPromotionUrl"),
    };
    SaveAsBinaryFormat(promotion, File::Korvel);
}

void StaticDataManager::SaveOtherStaticData(const DataObject& login) {
    OtherStaticData stored;
    // Reads every setting before any is copied. If both steps shared one loop, a value that throws
    // halfway would leave Statics with some settings new and others old.
    for (const auto& setting : settings::kSettings) setting.read(login, stored);
    for (const auto& setting : settings::kSettings) setting.copy(stored, *Statics);
    // Saves the record as it was read, with the rows that have no field in Statics and the values
    // that Statics refused.
    SaveAsBinaryFormat(stored, File::OtherStatic);
}

// Takes records that are already made, so no reader is involved. The type is the same as for the
// message catalogue, but the file is another one, and the catalogue stays as it is.
void StaticDataManager::SaveRecentMessageItemData(const MessageItemData& messages) {
    SaveAsBinaryFormat(messages, File::RecentMessageItem);
}

}  // namespace korvel
