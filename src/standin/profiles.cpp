/*
 * Keeps the running counts of a player's matches and shows them as a public profile.
 * BookMatchCounters reads a match hand by hand and adds to the account's counters, which Describe
 * later turns into the reply. A bot has no account, so its figures are put into a temporary one
 * that goes through the same Describe, which keeps both replies in one shape.
 */
#include "standin/profiles.h"

#include <limits>
#include <string>

#include "standin/match/match.h"
#include "standin/rankings.h"
#include "standin/server.h"

namespace korvel::standin {
namespace {

void Count(GameCounts& counts, bool won) {
    ++counts.games;
    ++(won ? counts.wins : counts.losses);
}

// A cut is a trump played into a trick that another suit led.
int TrumpCuts(const Hand& hand, Seat seat) {
    int cuts = 0;
    for (const Trick& trick : hand.FinishedTricks()) {
        const Suit led = SuitOf(trick.cards.front(), hand.Tarvo());
        // Starts at 1 because the card at 0 led the trick and so cannot cut it.
        for (int index = 1; index < static_cast<int>(trick.cards.size()); ++index) {
            if (trick.SeatOf(index) == seat && led != hand.Tarvo() &&
                SuitOf(trick.cards[index], hand.Tarvo()) == hand.Tarvo()) {
                ++cuts;
            }
        }
    }
    return cuts;
}

DataObject Counts(const GameCounts& counts) {
    return {{"totalCount", counts.games}, {"winCount", counts.wins}, {"lossCount", counts.losses}};
}

DataObject Describe(Server& server, const Account& account) {
    const MatchCounters& counters = account.counters;
    DataObject leagues;
    for (const auto& [league, counts] : counters.byLeague) leagues.Put(std::to_string(league), Counts(counts));
    return {{"isValidData", true},
            {"isAllowToShow", true},
            {"userGeneralData", DataObject{{"id", account.id},
                                           {"name", account.name},
                                           {"level", account.level},
                                           {"avatar", account.avatarCode},
                                           {"coin", account.coin},
                                           {"ticket", account.ticket},
                                           {"vip", server.IsVip(account)}}},
            {"gameTotalStatisticData", Counts(counters.total)},
            {"generalStatisticsData", DataObject{{"giveKorvelCount", counters.korvelsMade},
                                                 {"lossKorvelCount", counters.korvelsSuffered},
                                                 {"breakingCount", counters.trumpCuts},
                                                 {"hakemHandCount", counters.handsAsHakem}}},
            {"leaguesStatisticData", std::move(leagues)}};
}

// A bot as the boards and its tables show it, described as an account of its figures would be. Its record came
// without leagues, so it tells only the totals.
DataObject DescribeBot(Server& server, const Bot& bot) {
    Account figures{.id = bot.id, .name = bot.name, .avatarCode = bot.avatarCode, .coin = bot.coin, .level = bot.level};
    // Describe asks IsVip about this account as about a real one, so the largest int stands for a
    // subscription that does not run out, and 0 for none.
    figures.endOfSubscription = bot.isVip ? std::numeric_limits<int>::max() : 0;
    figures.counters.total = server.GetRankings().GamesOf(bot);
    return Describe(server, figures);
}

}  // namespace

// Adds on every call, so a match must be booked once per player. Saving is left to the caller.
void BookMatchCounters(Account& account, int leagueId, const Match& match, int seat, bool won) {
    MatchCounters& counters = account.counters;
    Count(counters.total, won);
    Count(counters.byLeague[leagueId], won);
    for (int number = 1; number <= match.HandNumber(); ++number) {
        const Hand& hand = match.HandAt(number);
        // Stands before the stage check so that cuts in the finished tricks of a hand that was
        // broken off still count, while the counts below need a hand played to its end.
        counters.trumpCuts += TrumpCuts(hand, seat);
        if (hand.CurrentStage() != Hand::Stage::Over) continue;
        if (hand.Hakem() == seat) ++counters.handsAsHakem;
        // A korvel counts when the highest bid was the korvel bid of the hand's mode and the hakem
        // won the hand. A player on the hakem's team books it as made, one on the other team as
        // suffered.
        if (hand.HighestBid() == KorvelBid(hand.Mode()) && HandWinner(hand) == hand.Hakem()) {
            ++(TeamOf(hand.Hakem()) == TeamOf(seat) ? counters.korvelsMade : counters.korvelsSuffered);
        }
    }
}

void ServeProfiles(Server& server) {
    server.On("Profile.RequestUserProfileData", [&server](const Request& request) {
        const int id = request.params.GetInt("playerId");
        // Accounts are searched before bots. An id that belongs to neither still gets a reply,
        // with isValidData false.
        const Account* account = server.GetAccounts().Find(id);
        if (account) return request.Reply(Describe(server, *account));
        if (const Bot* bot = account ? nullptr : server.GetRankings().FindBot(id)) {
            return request.Reply(DescribeBot(server, *bot));
        }
        request.Reply({{"isValidData", false}, {"isAllowToShow", true}});
    });
}

}  // namespace korvel::standin
