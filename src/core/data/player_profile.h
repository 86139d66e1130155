// Who the signed-in player is: wallet, scores, level, subscription. PlayerProfileManager holds the live one.
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/per_run.h"
#include "platform/record.h"
#include "realtime/data_object.h"

namespace korvel {

struct PlayerProfile {
    int playerId = 0;
    platform::NullableText playerName;
    int score = 0;
    int dailyScore = 0;
    int weeklyScore = 0;
    int vipScore = 0;
    int competitionScore = 0;
    int coin = 0;
    int ticket = 0;
    int level = 0;
    int matchCount = 0;
    int winRate = 0;
    int totalRank = 0;
    int dailyRank = 0;
    int weeklyRank = 0;
    int vipRank = 0;
    int competitionRank = 0;
    int xp = 0;
    double xpBoosterTime = 0;  // The booster's end. Times are unix seconds.
    int xpBoosterType = 0;
    int avatarCode = 0;
    int changeNameCount = 0;
    bool isVip = false;
    int startOfSubscription = 0;
    int endOfSubscription = 0;
    int cardPackCode = 0;
    double blockTime = 0;  // The end of a chat block; 0 or less for none.
    int invitePrefix = 0;
    int inviteReward = 0;
    int inviteRewardVip = 0;
    bool isInvited = false;
    double timeNextDaily = 0;

    // Judged at the time of the login, so a subscription does not run out in mid-session.
    bool CheckPlayerIsVip() const;
    // Empty when the server's prefix names no letter.
    std::string InviteCode() const;

    // Both change only what the reply holds. The first raises WalletChanged, which the top bar hears.
    void UpdatePlayerWallet(const realtime::DataObject& reply);
    void ChangePlayerCardPack(const realtime::DataObject& reply);

    static inline PerRun<Event<const PlayerProfile&>> WalletChanged;
    // Raised when a fit reply names the back of the cards; an open card-back shop shows it.
    static inline PerRun<Event<const PlayerProfile&>> CardPackChanged;

    static constexpr char kClassName[] = "Serializable.Player.PlayerProfile.PlayerProfile";
    KORVEL_FIELDS(playerId, playerName, score, dailyScore, weeklyScore, vipScore, competitionScore, coin, ticket, level,
                  matchCount, winRate, totalRank, dailyRank, weeklyRank, vipRank, competitionRank, xp, xpBoosterTime,
                  xpBoosterType, avatarCode, changeNameCount, isVip, startOfSubscription, endOfSubscription,
                  cardPackCode, blockTime, invitePrefix, inviteReward, inviteRewardVip, isInvited, timeNextDaily)
};

}  // namespace korvel
