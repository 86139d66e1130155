// The players' accounts and wallets, kept in one file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record.h"

namespace korvel::standin {

// What a profile shows of the matches a player has finished.
struct GameCounts {
    int games = 0;
    int wins = 0;
    int losses = 0;

    KORVEL_FIELDS(games, wins, losses)
};

struct MatchCounters {
    GameCounts total;
    std::map<int, GameCounts> byLeague;
    int korvelsMade = 0;      // hands that the player's team won at the korvel bid
    int korvelsSuffered = 0;  // and that the other team won so
    int trumpCuts = 0;        // tricks into which the player cut with a trump
    int handsAsHakem = 0;

    KORVEL_FIELDS(total, byLeague, korvelsMade, korvelsSuffered, trumpCuts, handsAsHakem)
};

// An account's id, from 1000. It names a player across logins.
using PlayerId = int;
inline constexpr PlayerId kFirstAccountId = 1000;

// Points in one ranking: they count only in their period, and ties go to who reached them first.
struct Standing {
    int points = 0;
    std::int64_t period = 0;     // of days or weeks since 1970; the total has one period
    std::int64_t reachedAt = 0;  // Unix milliseconds of the last change
    KORVEL_FIELDS(points, period, reachedAt)
};

struct Standings {
    Standing daily, weekly, total, vip;
    KORVEL_FIELDS(daily, weekly, total, vip)
};

struct Account {
    PlayerId id = 0;
    std::vector<std::string> passwordHashes;  // The newest first.
    std::string deviceId;
    std::string googleId;
    std::string appleId;

    std::string name;
    bool shouldChangeName = true;
    int changeNameCount = 0;
    int avatarCode = 0;
    int cardPackCode = 0;

    int coin = 0;
    int ticket = 0;
    int score = 0;
    // As of the last booking or login; the leaderboards go by `standings`.
    int dailyScore = 0;
    int weeklyScore = 0;
    Standings standings;
    int xp = 0;  // Gained in this level.
    int level = 1;
    int matchCount = 0;
    int winCount = 0;

    // Unix seconds.
    int startOfSubscription = 0;
    int endOfSubscription = 0;
    double dailyRewardTime = 0;

    // Set by the first login whose client says that its player has accepted the terms; no later login asks them.
    bool acceptedTerms = false;

    bool isInvited = false;
    // Earned by inviting, and paid at the next login: coins, and seconds of VIP time.
    int inviteReward = 0;
    int inviteRewardVip = 0;

    // What the match in play has taken, kept until its result is booked. A stake found at the start belongs to a
    // match that the server lost, and goes back.
    int stakedCoins = 0;
    int stakedTickets = 0;

    // The XP booster: its type and its end in Unix seconds.
    int xpBoosterType = 0;
    double xpBoosterEnd = 0;
    // The store's purchase tokens that have been seen, with their products; a granted one is never granted again.
    std::map<std::string, std::string> storeTokens;
    std::vector<std::string> grantedTokens;
    // Rewarded for rating the game, and the gift codes redeemed, in capitals.
    bool isRated = false;
    std::vector<std::string> giftCodes;

    // What was bought; the rents by pack, in Unix seconds.
    std::vector<int> messagePacks;
    std::vector<int> avatars;  // the priced ones; the free ones are everybody's
    std::map<int, double> emojiPackEnds;
    std::vector<int> cardPacks;
    // The special offers' ends by offer id, in Unix milliseconds: an offer runs out once for a player, however often
    // it is shown again.
    std::map<int, std::int64_t> offerEnds;

    MatchCounters counters;

    // Friends, and the players who have asked to become one, oldest first. Each friendship is on both lists.
    std::vector<PlayerId> buddies;
    std::vector<PlayerId> buddyRequests;
    // One of the server's own players, who never logs in and is always there to befriend.
    bool isResident = false;
    // Unix seconds at which a block from chatting ends.
    double chatBlockEnd = 0;

    // Of this run only: what the last finished match's end video is worth, until it is taken; a special gameplay
    // bought with a video, for the next search; the free-coin videos rewarded in the period that began at the start.
    int endGameVideoCoins = 0;
    bool specialGameplayGranted = false;
    int videoCount = 0;
    double videoPeriodStart = 0;

    // Also books the level that the experience reaches.
    void AddXp(int amount);

    KORVEL_FIELDS(id, passwordHashes, deviceId, googleId, appleId, name, shouldChangeName, changeNameCount, avatarCode,
                  cardPackCode, coin, ticket, score, dailyScore, weeklyScore, standings, xp, level, matchCount,
                  winCount, startOfSubscription, endOfSubscription, dailyRewardTime, acceptedTerms, isInvited,
                  inviteReward, inviteRewardVip, stakedCoins, stakedTickets, xpBoosterType, xpBoosterEnd, storeTokens,
                  grantedTokens, isRated, giftCodes, messagePacks, avatars, emojiPackEnds, counters, buddies,
                  buddyRequests, isResident, chatBlockEnd, cardPacks, offerEnds)
};

class Accounts {
public:
    // With no folder nothing is stored. Throws when the file is there but cannot be read, so that it is not
    // overwritten.
    Accounts(const std::string& folder, int passwordRounds);

    // References stay good until that account is removed.
    Account& Create();
    // Keeps an account under an id of the caller's choosing, below those that Create gives. Throws when it is taken.
    Account& Insert(Account account);
    Account* Find(PlayerId id);
    // Throws when there is no such account.
    Account& At(PlayerId id) { return _accounts.at(id); }
    std::vector<Account*> All();
    void Remove(PlayerId id);

    // Only the hash is kept, so a password is told once. Recovering an account adds one, and the devices that hold
    // the last few can still log in.
    std::string IssuePassword(Account& account) const;
    static bool CheckPassword(const Account& account, std::string_view password);

    // Call after changing an account.
    void Save() const;

private:
    std::string _file;
    int _passwordRounds;
    PlayerId _nextId = kFirstAccountId;
    std::map<PlayerId, Account> _accounts;
};

}  // namespace korvel::standin
