#include "core/data/static_data_manager.h"

#include "core/data/rows.h"
#include "core/statics.h"
#include "platform/files.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;
namespace File = StaticDataFileName;

AvatarItem ReadAvatar(const DataObject& row) {
    return {AvatarType{row.GetInt("enumId")}, row.GetInt("price")};
}

CardPackItem ReadCardPack(const DataObject& row) {
    return {CardPackType{row.GetInt("enumId")}, TextOrNull(row, "name"), TextOrNull(row, "nameEn"),
            row.GetInt("price")};
}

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

XpItem ReadXpBooster(const DataObject& row) {
    return {ReadShopRow(row), row.GetInt("time"), row.GetInt("type"), row.GetInt("label")};
}

TicketShopItem ReadTicketPack(const DataObject& row) {
    return {ReadShopRow(row), row.GetInt("ticket"), row.GetInt("iconIndex"), std::nullopt};
}

std::optional<platform::Int32Array> IntArrayOrNull(const DataObject& data, std::string_view key) {
    if (data.Get(key).IsNull()) return std::nullopt;
    return data.GetIntArray(key);
}

OtherStaticData ReadSettings(const DataObject& data) {
    return {
        .vipLeaderBoardReward = IntArrayOrNull(data, "vipLeaderboardReward"),
        .chatCoolDownTimer = data.GetFloat("chatCoolDown"),
        .maxAllowedVideoSeen = data.GetInt("videoCountLimit"),
        .timeHourRangeToCheckVideoSeen = data.GetInt("videoPeriod"),
        .invitedFriendCoinReward = data.GetInt("inviteReward"),
        .invitingFriendCoinReward = data.GetInt("invitingReward"),
        .invitingFriendVipReward = data.GetInt("invitingRewardVip"),
        .videoAdSceneCoinReward = data.GetInt("videoReward"),
        .everyNGameSpecialVideoAd = data.GetInt("everyNGameSpecialVideoAd"),
        .maxChatMessage = data.GetInt("maxChatMessage"),
        .roundEntranceValue = data.GetInt("roundEntranceValue"),
        .minNumberPeopleToStartFriendGame = data.GetInt("minNumberPlayerToStartFriendGame"),
        .timeoutRetryToConnect = data.GetInt("timeoutRetryToConnect"),
        .timeoutReadyToStart = data.GetInt("timeoutReadyToStart"),
        .timeoutInviteFriendToFriendGame = data.GetInt("timeOutInviteToFriendGame"),
        .maxNumberPlayerInFriendList = data.GetInt("maxNumberFriendsInFriendList"),
        .isFriendListActive = data.GetInt("isFriendListActive") == 1,
        .minLevelUsingFriendGame = data.GetInt("minLevelUsingFriendGame"),
        .minLevelUsingPublicChat = data.GetInt("minLevelUsingPublicChat"),
        .minLevelJoiningTelegramChatGroup = data.GetInt("minLevelJoiningTelegramChatGroup"),
        .minLevelUsingFriendList = data.GetInt("minLevelUsingFriendList"),
        .minLevelUsingCafeBazzarPayment =
            data.Contains("minLevelUsingCafeBazzarPayment") ? data.GetInt("minLevelUsingCafeBazzarPayment") : -1,
        .rewardDailyCoins = data.GetInt("dailyRewardCoin"),
        .domainToCheckInternetConnection = TextOrNull(data, "domainToCheckInternetConnection"),
        .sendEmptyRequestTime = data.GetInt("sendEmptyRequestTime"),
        .adProvidersInJson = data.Contains("adProviders") ? data.Get("adProviders").ToJson() : "",
        .telegramLink = TextOrNull(data, "telegramLink"),
        .GameSupportLink = TextOrNull(data, "GameSupportLink"),
        .beingAbleToChatInTableWithoutVip = data.GetInt("beingAbleToChatInTableWithoutVip") == 1,
        .isChatActiveInFriendGame = data.GetInt("isChatActiveInFriendGame") == 1,
        .FriendGameIsActivate = data.GetBool("friendGameIsActivate"),
        .OfflineGameIsActivate = data.GetBool("offlineGameIsActivate"),
        .OnlineGameIsActivate = data.GetBool("onlineGameIsActivate"),
        .recentInGameMessageCount = data.GetInt("recentInGameMessageCount"),
        .chatPlatform = data.GetString("chatPlatform") == "node" ? ChatPlatform::NodeJS : ChatPlatform::GameServer,
        .chatPublicRoomName = TextOrNull(data, "chatPublicRoomName"),
        .chatSocketIp = TextOrNull(data, "chatSocketIp"),
        .chatSocketPort = data.GetInt("chatSocketPort"),
        .maxPlayerCountInFriendSearch = data.GetInt("MaxPlayerCountInFriendSearch"),
        .searchingFriendsByNameIsActive = data.GetBool("SearchingFriendsByNameIsActive"),
        .maxSuggestFriendsCount = data.GetInt("maxSuggestFriendsCount"),
    };
}

void CopySettings(const OtherStaticData& from, SettingsBag& to) {
    to.VipLeaderBoardReward = from.vipLeaderBoardReward.value_or(platform::Int32Array{});
    to.InvitedFriendCoinReward = from.invitedFriendCoinReward;
    to.InvitingFriendCoinReward = from.invitingFriendCoinReward;
    to.InvitingFriendVipReward = from.invitingFriendVipReward;
    to.VideoAdSceneCoinReward = from.videoAdSceneCoinReward;
    to.EveryNGameSpecialVideoAd = from.everyNGameSpecialVideoAd;
    to.RoundEntranceValue = from.roundEntranceValue;
    to.MinNumberPeopleToStartFriendGame = from.minNumberPeopleToStartFriendGame;
    to.MaxNumberPlayerInFriendList = from.maxNumberPlayerInFriendList;
    to.IsFriendListActive = from.isFriendListActive;
    to.minLevelJoiningTelegramChatGroup = from.minLevelJoiningTelegramChatGroup;
    to.minLevelUsingPublicChat = from.minLevelUsingPublicChat;
    to.minLevelUsingFriendGame = from.minLevelUsingFriendGame;
    to.minLevelUsingFriendList = from.minLevelUsingFriendList;
    to.TelegramLink = from.telegramLink;
    to.DomainToCheckInternetConnection = from.domainToCheckInternetConnection;
    to.beingAbleToChatInTableWithoutVip = from.beingAbleToChatInTableWithoutVip;
    to.recentInGameMessageCount = from.recentInGameMessageCount;
    to.chatPlatform = from.chatPlatform;
    to.chatSocketIp = from.chatSocketIp;
    to.chatSocketPort = from.chatSocketPort;
    to.chatPublicRoomName = from.chatPublicRoomName;
    to.maxSuggestFriendsCount = from.maxSuggestFriendsCount;
    to.MaxPlayerCountInFriendSearch = from.maxPlayerCountInFriendSearch;
    to.SearchingFriendsByNameIsActive = from.searchingFriendsByNameIsActive;
    to.ChatCoolDownTimer = Seconds(from.chatCoolDownTimer);
    to.TimeoutRetryToConnect = Seconds(from.timeoutRetryToConnect);
    to.TimeoutReadyToStart = Seconds(from.timeoutReadyToStart);
    to.TimeoutInviteFriendToFriendGame = Seconds(from.timeoutInviteFriendToFriendGame);
    // Without an interval the keep-alive would go out on every frame.
    if (from.sendEmptyRequestTime > 0) to.SendEmptyRequestTime = Seconds(from.sendEmptyRequestTime);
}

}  // namespace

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
    return std::ranges::all_of(files, [](std::string_view name) {
        const auto* record = std::ranges::find(kRecords, name, [](const auto& entry) { return entry.first; });
        return record == std::end(kRecords) ? platform::FileExists(kStaticStore.PathOf(name))
                                            : (kStaticStore.*record->second)(name);
    });
}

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

void StaticDataManager::SaveXpPackData(const DataArray& rows, bool isXpBoosterActive) {
    SaveAsBinaryFormat(XpPackData{isXpBoosterActive, ReadRows(rows, ReadXpBooster)}, File::XpPack);
}

void StaticDataManager::SaveTicketShopData(const DataArray& rows) {
    TicketShopData shop;
    if (Statics->TicketCurrencyIsActive) shop.ticketShopItems = ReadRows(rows, ReadTicketPack);
    SaveAsBinaryFormat(shop, File::TicketShop);
}

void StaticDataManager::SaveKorvelData(const DataObject& login) {
    const KorvelData promotion{
        .isCrossPromotionActive = login.GetInt("isCrossPromotionActive"),
        .levelToShowCrossPromotion = login.GetInt("levelToShowCrossPromotion"),
        .countOfShowingPromotion = login.GetInt("countOfShowingPromotion"),
        .crossPromotionUrl = login.GetString("crossPromotionUrl"),
    };
    SaveAsBinaryFormat(promotion, File::Korvel);
}

OtherStaticData StaticDataManager::SaveOtherStaticData(const DataObject& login) {
    OtherStaticData settings = ReadSettings(login);
    CopySettings(settings, *Statics);
    SaveAsBinaryFormat(settings, File::OtherStatic);
    return settings;
}

void StaticDataManager::SaveRecentMessageItemData(const MessageItemData& messages) {
    SaveAsBinaryFormat(messages, File::RecentMessageItem);
}

}  // namespace korvel
