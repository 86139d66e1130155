/*
 * Fills the seats of a new table, takes the fees and later books the result. Bots are drawn for
 * all seats first, and each entrant then pays and replaces the bot on one of them. What was paid
 * stays on the account as a stake until the result is booked, which clears it, or until it is
 * given back because the match ended without one. The draws share the server's random generator,
 * so their number and order decide what a seed deals.
 */
#include "standin/match/setup.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

#include "standin/offers.h"
#include "standin/payments.h"
#include "standin/profiles.h"
#include "standin/rankings.h"

namespace korvel::standin {
namespace {

// The standing bots of the roster, four of them drawn for each table. None bears the name of a person at the table,
// who would seem to sit there twice; such a bot gives way to the next in the draw.
std::array<Occupant, kSeats> MakeBots(Server& server, const std::vector<std::string>& peoplesNames) {
    // Must hold at least kSeats bots, or the lookup in the draw below throws.
    const std::vector<Bot>& roster = server.GetRankings().Roster();
    std::mt19937& random = server.Random();
    std::vector<int> picks(roster.size());
    std::iota(picks.begin(), picks.end(), 0);
    std::ranges::shuffle(picks, random);
    const auto isNamedLikeAPerson = [&](int pick) {
        return std::ranges::count(peoplesNames, roster.at(pick).name) > 0;
    };
    std::vector<int> unnamed;
    std::ranges::remove_copy_if(picks, std::back_inserter(unnamed), isNamedLikeAPerson);
    // The bots that share a name go to the back instead of being dropped, so a short roster can
    // still fill the table. If 7 shares a name, the picks 3, 7, 1, 5, 2 become 3, 1, 5, 2, 7. Both
    // copies keep the shuffled order.
    std::ranges::copy_if(picks, std::back_inserter(unnamed), isNamedLikeAPerson);
    picks = std::move(unnamed);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

    std::array<Occupant, kSeats> bots;
    // Draws for the seats of people too, so the number of draws does not depend on how many
    // entrants there are.
    for (Seat seat = 0; seat < kSeats; ++seat) {
        const Bot& bot = roster.at(picks.at(seat));
        // As many draws as when bots were made up at each table, so that a seed deals the same cards.
        below(30), below(2), below(40), below(200);
        bots[seat] = {.bot = bot.id,
                      .name = bot.name,
                      .level = bot.level,
                      .avatarCode = bot.avatarCode,
                      .score = server.GetRankings().TotalOf(bot),
                      .coin = bot.coin,
                      .isVip = bot.isVip};
    }
    return bots;
}

// Pays the whole cost or nothing. A cost of 0 counts as not paid, so no ticket doubles the score
// in such a league.
bool PayTickets(const League& league, Account& account) {
    const int cost = league.specialGamePlayTicketCost;
    const bool paid = cost > 0 && account.ticket >= cost;
    if (paid) account.ticket -= cost;
    if (paid) account.stakedTickets = cost;
    return paid;
}

Occupant Enter(Server& server, const League& league, const Entrant& entrant) {
    Account& account = server.GetAccounts().At(entrant.player);
    account.coin -= league.entry;
    account.stakedCoins = league.entry;
    // Cleared first because PayTickets writes the stake only when it succeeds; an old number left
    // here could be refunded later.
    account.stakedTickets = 0;
    if (league.id != kPracticeLeague) ++account.matchCount;
    // For an entrant with a ticket, only the payment decides on the double score, and the
    // entrant's own flag is not read.
    const bool doubleScore = entrant.withTicket ? PayTickets(league, account) : entrant.doubleScore;
    server.GetAccounts().Save();
    // Built after the payment, so the coins shown at the table are those left once the entry is
    // taken.
    return {.player = account.id,
            .userId = server.UserIdOf(account.id),
            .name = account.name,
            .level = account.level,
            .avatarCode = account.avatarCode,
            .score = account.score,
            .coin = account.coin,
            .isVip = server.IsVip(account),
            .doubleScore = doubleScore,
            .offeredTickets = entrant.withTicket};
}

std::vector<std::string> NamesOf(Server& server, const std::vector<Entrant>& entrants) {
    std::vector<std::string> names;
    for (const Entrant& entrant : entrants) names.push_back(server.GetAccounts().At(entrant.player).name);
    return names;
}

// A value in the script goes before the league's. A league mode other than "Joker" plays as
// Standard, and a shuffle other than "Korvel" as Normal.
MatchRules RulesOf(const League& league, const MatchScript& script) {
    return {.mode = script.mode.value_or(league.gameMode == "Joker" ? CardMode::Joker : CardMode::Standard),
            .shuffle = script.shuffle.value_or(league.shuffleMode == "Korvel" ? Shuffle::Korvel : Shuffle::Normal),
            .targetScore = script.targetScore.value_or(league.targetScore),
            .deals = script.deals,
            .dealer = script.dealer,
            .handCount = script.handCount};
}

}  // namespace

TableSetup SetUpTable(Server& server, int number, const League& league, const std::vector<Entrant>& entrants,
                      const MatchScript& script) {
    TableSetup setup{.number = number,
                     .league = league,
                     .speed = server.GetCatalogue().GetSpeedMode(league.speedMode),
                     .silent = script.silent.value_or(league.isSilent),
                     .rules = RulesOf(league, script),
                     .bidding = script.bidding,
                     .occupants = MakeBots(server, NamesOf(server, entrants))};
    // The argument of value_or is evaluated even when the script names a seat, so fixing the seat
    // does not shift the later random numbers.
    Seat seat = script.seat.value_or(static_cast<Seat>(server.Random()() % kSeats));
    for (const Entrant& entrant : entrants) {
        // An entrant with a seat of their own also moves the run: those after them continue from
        // that seat.
        seat = entrant.seat.value_or(seat);
        setup.occupants.at(seat) = Enter(server, league, entrant);
        seat = Next(seat);
    }
    return setup;
}

void BookResult(Server& server, const League& league, const Occupant& person, bool won, const Match& match, Seat seat) {
    // Only a win is doubled. With scoreWin 30 and scoreLose 20, a double score brings 60 or costs
    // 20.
    const int change = won ? league.scoreWin * (person.doubleScore ? 2 : 1) : -league.scoreLose;
    if (person.bot != 0) return server.GetRankings().BookBot(person.bot, change, won);
    Account* account = server.GetAccounts().Find(person.player);
    if (!account) return;  // deleted during the match
    account->endGameVideoCoins = league.endGameVideoCoins[won ? 0 : 1];

    // The score stops at 0, but the rankings get the whole change: a score of 10 that loses 15
    // becomes 0, and -15 is booked.
    account->score = std::max(0, account->score + change);
    server.GetRankings().Book(*account, change);
    const int xp = won ? league.xpWin : league.xpLose;
    // Multiplied before dividing, so that the integer division loses less than one point: 25 with
    // a booster of 50 gives 25 * 150 / 100 = 37.
    account->AddXp(xp * (100 + server.GetPayments().BoosterPercent(*account)) / 100);
    // With the stake gone, a later GiveStakeBack finds nothing to return for this match.
    account->stakedCoins = account->stakedTickets = 0;
    if (won) account->coin += league.prize + (server.IsVip(*account) ? league.vipPrize : 0);
    if (won && league.id != kPracticeLeague) ++account->winCount;
    if (league.id != kPracticeLeague) BookMatchCounters(*account, league.id, match, seat, won);
    server.GetAccounts().Save();
    server.GetSpecialOffers().MatchFinished(person.player);
}

void GiveStakeBack(Server& server, PlayerId player) {
    Account* account = server.GetAccounts().Find(player);
    if (!account || (account->stakedCoins == 0 && account->stakedTickets == 0)) return;
    // The exchange empties the stake as it pays it out, so a second call returns nothing.
    account->coin += std::exchange(account->stakedCoins, 0);
    account->ticket += std::exchange(account->stakedTickets, 0);
    server.GetAccounts().Save();
}

}  // namespace korvel::standin
