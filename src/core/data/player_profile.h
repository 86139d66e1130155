// Who the signed-in player is: wallet, scores, level, subscription. PlayerProfileManager holds the live one.
#pragma once

#include <string>

#include "core/util/saturating.h"
#include "engine/event.h"
#include "engine/per_run.h"
#include "platform/record.h"
#include "realtime/data_object.h"

namespace korvel {

struct WalletChange;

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

    // Where a wallet reply comes from. Only the answer to the wallet request, which a selling screen sends after a
    // purchase, tells of goods bought; the server pushes the others on its own, after a match or a reward.
    enum class WalletNews { Pushed, Asked };

    // Both change only what the reply holds. The first is the one writer of the wallet: it raises WalletChanged with
    // the wallet before and after, and whoever shows the balance or a gain hears it there while on screen.
    void UpdatePlayerWallet(const realtime::DataObject& reply, WalletNews news = WalletNews::Pushed);
    void ChangePlayerCardPack(const realtime::DataObject& reply);

    static inline PerRun<Event<const WalletChange&>> WalletChanged;
    // Raised when a fit reply names the back of the cards; an open card-back shop shows it.
    static inline PerRun<Event<const PlayerProfile&>> CardPackChanged;

    static constexpr char kClassName[] = "Serializable.Player.PlayerProfile.PlayerProfile";
    KORVEL_FIELDS(playerId, playerName, score, dailyScore, weeklyScore, vipScore, competitionScore, coin, ticket, level,
                  matchCount, winRate, totalRank, dailyRank, weeklyRank, vipRank, competitionRank, xp, xpBoosterTime,
                  xpBoosterType, avatarCode, changeNameCount, isVip, startOfSubscription, endOfSubscription,
                  cardPackCode, blockTime, invitePrefix, inviteReward, inviteRewardVip, isInvited, timeNextDaily)
};

// What one wallet reply changed. Every hearer sees the same before and after, in whatever order they listen.
struct WalletChange {
    const PlayerProfile& before;
    const PlayerProfile& after;
    PlayerProfile::WalletNews news;

    // Negative for a loss; the server's values may lie anywhere in their range.
    int CoinGain() const { return SubSat(after.coin, before.coin); }
    bool Asked() const { return news == PlayerProfile::WalletNews::Asked; }
};

}  // namespace korvel
