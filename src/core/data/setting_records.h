// The login's scalar settings, as the static store keeps them.
// Class names and the order of fields are the files' format.
#pragma once

#include <optional>

#include "core/chat_settings.h"
#include "platform/record.h"

namespace korvel {

using platform::NullableText;

// Cross-promotion.
struct KorvelData {
    // Kept as the login's integer, not turned into a bool as the switch settings of the record
    // below are.
    int isCrossPromotionActive = 0;
    int levelToShowCrossPromotion = 0;
    int countOfShowingPromotion = 0;
    // Starts as an empty text, while the texts of OtherStaticData start as null.
    NullableText crossPromotionUrl = "";

    static constexpr char kClassName[] = "Serializable.Static.KorvelData";
    KORVEL_FIELDS(isCrossPromotionActive, levelToShowCrossPromotion, countOfShowingPromotion, crossPromotionUrl)
};

// The game reads these from Statics, where they are explained.
struct OtherStaticData {
    // No value and an empty array are different here: a null in the login is stored as no value.
    std::optional<platform::Int32Array> vipLeaderBoardReward;
    float chatCoolDownTimer = 0;
    // The file keeps this number as it came, but Statics takes it only when it is above 0.
    int maxAllowedVideoSeen = 0;
    int timeHourRangeToCheckVideoSeen = 0;
    int invitedFriendCoinReward = 0;
    int invitingFriendCoinReward = 0;
    int invitingFriendVipReward = 0;
    int videoAdSceneCoinReward = 0;
    int everyNGameSpecialVideoAd = 0;
    // Kept only in the file: its row in kSettings names no field of Statics.
    int maxChatMessage = 0;
    int roundEntranceValue = 0;
    int minNumberPeopleToStartFriendGame = 0;
    int timeoutRetryToConnect = 0;
    int timeoutReadyToStart = 0;
    int timeoutInviteFriendToFriendGame = 0;
    int maxNumberPlayerInFriendList = 0;
    // Comes as an integer, and only 1 makes it true: both 0 and 2 give false.
    bool isFriendListActive = false;
    int minLevelUsingFriendGame = 0;
    int minLevelUsingPublicChat = 0;
    int minLevelJoiningTelegramChatGroup = 0;
    int minLevelUsingFriendList = 0;
    // A login without the key gives -1, so a missing level stays apart from a level of 0. It is
    // not copied to Statics.
    int minLevelUsingCafeBazzarPayment = 0;
    int rewardDailyCoins = 0;
    NullableText domainToCheckInternetConnection;
    int sendEmptyRequestTime = 0;
    // The JSON text of whatever value the login has under "adProviders"; it is empty, not null,
    // when the key is missing.
    NullableText adProvidersInJson;
    NullableText telegramLink;
    NullableText GameSupportLink;
    bool beingAbleToChatInTableWithoutVip = false;
    bool isChatActiveInFriendGame = false;
    // This flag and the two after it are read as real bools, unlike the two before it, which come
    // as integers.
    bool FriendGameIsActivate = false;
    bool OfflineGameIsActivate = false;
    bool OnlineGameIsActivate = false;
    int recentInGameMessageCount = 0;
    // Chosen from a text: "node" gives NodeJS, and every other text gives GameServer.
    ChatPlatform chatPlatform = ChatPlatform::GameServer;
    NullableText chatPublicRoomName;
    NullableText chatSocketIp;
    int chatSocketPort = 0;
    int maxPlayerCountInFriendSearch = 0;
    bool searchingFriendsByNameIsActive = false;
    int maxSuggestFriendsCount = 0;

    static constexpr char kClassName[] = "Serializable.Static.OtherStaticData";
    // A new field needs a place in this list and a row in kSettings. Without the row it keeps its
    // initial value, whatever the login says.
    KORVEL_FIELDS(vipLeaderBoardReward, chatCoolDownTimer, maxAllowedVideoSeen, timeHourRangeToCheckVideoSeen,
                  invitedFriendCoinReward, invitingFriendCoinReward, invitingFriendVipReward, videoAdSceneCoinReward,
                  everyNGameSpecialVideoAd, maxChatMessage, roundEntranceValue, minNumberPeopleToStartFriendGame,
                  timeoutRetryToConnect, timeoutReadyToStart, timeoutInviteFriendToFriendGame,
                  maxNumberPlayerInFriendList, isFriendListActive, minLevelUsingFriendGame, minLevelUsingPublicChat,
                  minLevelJoiningTelegramChatGroup, minLevelUsingFriendList, minLevelUsingCafeBazzarPayment,
                  rewardDailyCoins, domainToCheckInternetConnection, sendEmptyRequestTime, adProvidersInJson,
                  telegramLink, GameSupportLink, beingAbleToChatInTableWithoutVip, isChatActiveInFriendGame,
                  FriendGameIsActivate, OfflineGameIsActivate, OnlineGameIsActivate, recentInGameMessageCount,
                  chatPlatform, chatPublicRoomName, chatSocketIp, chatSocketPort, maxPlayerCountInFriendSearch,
                  searchingFriendsByNameIsActive, maxSuggestFriendsCount)
};

}  // namespace korvel
