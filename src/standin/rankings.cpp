/*
 * Keeps the points of accounts and bots on the daily, weekly, VIP and total boards and builds the
 * lists that players ask for. Nothing runs when a period ends: a standing carries the number of
 * its period, and once that is no longer the current one it counts as zero when read and starts
 * afresh when written. Matches come in through Book and BookBot, and TopPlayers merges accounts
 * and bots into one order. Accounts carry their own standings, which are not saved here, while the
 * bots' live in two maps that are written out after a booked match if there is a folder.
 */
#include "standin/rankings.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/json.h"
#include "standin/server.h"
#include "standin/tournaments.h"

namespace korvel::standin {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;
constexpr std::int64_t kWeek = 7 * kDay;
// 1970 began on a Thursday; its first Saturday was two days on.
constexpr std::int64_t kFirstSaturday = 2 * kDay;
constexpr std::size_t kListed = 50;

// Rounds down, where / rounds towards zero. Times before the first Saturday are negative once
// shifted: -2 days over 7 gives 0 with / but -1 here, so those days do not fall into the week that
// follows them.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

struct RosterFile {
    std::vector<Bot> bots;
    KORVEL_FIELDS(bots)
};

const char* ScoreKey(Board board) {
    switch (board) {
        case Board::Daily:
            return "dailyScore";
        case Board::Weekly:
            return "weeklyScore";
        case Board::Total:
            return "score";
        case Board::Vip:
            return "vipScore";
        default:
            return "tournamentScore";
    }
}

Standing& Of(Standings& standings, Board board) {
    switch (board) {
        case Board::Daily:
            return standings.daily;
        case Board::Weekly:
            return standings.weekly;
        case Board::Vip:
            return standings.vip;
        default:
            return standings.total;
    }
}

const Standing& Of(const Standings& standings, Board board) {
    return Of(const_cast<Standings&>(standings), board);
}

}  // namespace

struct Rankings::Entry {
    int id;
    std::string name;
    int level, avatarCode;
    bool isVip;
    int points;
    std::int64_t reachedAt;
};

// An empty folder leaves both paths empty, which switches off loading here and writing in
// SaveBots. A stored file that does not parse is passed over, as if there were none.
Rankings::Rankings(Server& server, const std::string& folder)
    : _server(server),
      _file(folder.empty() ? "" : platform::JoinPath(folder, "bots.json")),
      _gamesFile(folder.empty() ? "" : platform::JoinPath(folder, "bot_games.json")) {
    _roster = platform::FromJson<RosterFile>(ReadDataFile("bots.json")).bots;
    if (!_file.empty() && platform::FileExists(_file)) {
        if (auto stored = platform::TryFromJson<std::map<int, Standings>>(platform::ReadFile(_file))) {
            _bots = std::move(*stored);
        }
    }
    if (!_gamesFile.empty() && platform::FileExists(_gamesFile)) {
        if (auto stored = platform::TryFromJson<std::map<int, GameCounts>>(platform::ReadFile(_gamesFile))) {
            _botGames = std::move(*stored);
        }
    }
    // A bot's total begins at its roster's score.
    for (const Bot& bot : _roster) {
        // Runs after the load so that stored totals are kept. It also gives each roster bot an
        // entry, which the _bots.at calls in TotalOf and TopPlayers rely on.
        if (!_bots.contains(bot.id)) _bots[bot.id].total.points = bot.score;
    }
}

// The result is always later than now: exactly at midnight it is the next midnight, not the
// current one.
std::int64_t Rankings::NextDailyReset(std::int64_t now) {
    return (FloorDiv(now, kDay) + 1) * kDay;
}

// At time 0, a Thursday, the shifted time is -2 days, which lies in week -1. The next week starts
// at 0, and shifting back gives day 2, the Saturday.
std::int64_t Rankings::NextWeeklyReset(std::int64_t now) {
    return (FloorDiv(now - kFirstSaturday, kWeek) + 1) * kWeek + kFirstSaturday;
}

std::int64_t Rankings::PeriodOf(Board board) const {
    const std::int64_t now = _server.UnixMilliseconds();
    switch (board) {
        case Board::Daily:
            return FloorDiv(now, kDay);
        case Board::Weekly:
        case Board::Vip:
            return FloorDiv(now - kFirstSaturday, kWeek);
        // The total stays in period 0 for good, so it does not lapse.
        default:
            return 0;
    }
}

int Rankings::PointsIn(const Standing& standing, Board board) const {
    return standing.period == PeriodOf(board) ? standing.points : 0;
}

void Rankings::Add(Standing& standing, Board board, int change) const {
    const int before = PointsIn(standing, board);
    // Points stop at zero: 5 with a change of -8 becomes 0. The time moves only when the points
    // do, since TopPlayers ranks the earlier of two equal scores higher.
    const int after = std::max(0, before + change);
    standing = {.points = after,
                .period = PeriodOf(board),
                .reachedAt = after == before ? standing.reachedAt : _server.UnixMilliseconds()};
}

void Rankings::Refresh(Account& account) const {
    for (const Board board : {Board::Daily, Board::Weekly, Board::Vip}) {
        Standing& standing = Of(account.standings, board);
        if (standing.period != PeriodOf(board)) standing = {.period = PeriodOf(board)};
    }
    account.dailyScore = account.standings.daily.points;
    account.weeklyScore = account.standings.weekly.points;
}

// The total is the account's own score, which the match has already changed; only its time is kept here.
void Rankings::Book(Account& account, int change) {
    Refresh(account);
    for (const Board board : {Board::Daily, Board::Weekly}) Add(Of(account.standings, board), board, change);
    if (_server.IsVip(account)) Add(account.standings.vip, Board::Vip, change);
    if (change != 0) account.standings.total.reachedAt = _server.UnixMilliseconds();
    // Copied again, because Refresh made its copies before the change was added.
    account.dailyScore = account.standings.daily.points;
    account.weeklyScore = account.standings.weekly.points;
}

const Bot* Rankings::FindBot(int id) const {
    const auto found = std::ranges::find(_roster, id, &Bot::id);
    return found == _roster.end() ? nullptr : &*found;
}

// A bot that came with 10 wins and 5 losses and has since won 1 of 2 matches gets 17 games, 11
// wins and 6 losses.
GameCounts Rankings::GamesOf(const Bot& bot) const {
    const auto played = _botGames.find(bot.id);
    const GameCounts here = played == _botGames.end() ? GameCounts{} : played->second;
    return {
        .games = bot.wins + bot.losses + here.games, .wins = bot.wins + here.wins, .losses = bot.losses + here.losses};
}

// An id that is no bot's is ignored, so callers need not sort them out first. Unlike in Book, the
// total is added to here, as a bot has no account score to hold it.
void Rankings::BookBot(int bot, int change, bool won) {
    const Bot* found = FindBot(bot);
    if (!found) return;
    Standings& standings = _bots[bot];
    for (const Board board : {Board::Daily, Board::Weekly, Board::Total}) Add(Of(standings, board), board, change);
    if (found->isVip) Add(standings.vip, Board::Vip, change);
    GameCounts& games = _botGames[bot];
    ++games.games;
    ++(won ? games.wins : games.losses);
    SaveBots();
}

void Rankings::SaveBots() const {
    if (!_file.empty()) platform::WriteFile(_file, platform::ToJson(_bots));
    if (!_gamesFile.empty()) platform::WriteFile(_gamesFile, platform::ToJson(_botGames));
}

realtime::DataObject Rankings::TopPlayers(int player, Board board) const {
    std::vector<Entry> entries;
    const bool vipOnly = board == Board::Vip;
    for (Account* account : _server.GetAccounts().All()) {
        const bool isVip = _server.IsVip(*account);
        if (vipOnly && !isVip) continue;
        // An account's total comes from its score, because Book keeps only the time in its total
        // standing.
        const int points = board == Board::Total ? account->score : PointsIn(Of(account->standings, board), board);
        entries.push_back({account->id, account->name, account->level, account->avatarCode, isVip, points,
                           Of(account->standings, board).reachedAt});
    }
    for (const Bot& bot : _roster) {
        if (vipOnly && !bot.isVip) continue;
        const Standing& standing = Of(_bots.at(bot.id), board);
        entries.push_back(
            {bot.id, bot.name, bot.level, bot.avatarCode, bot.isVip, PointsIn(standing, board), standing.reachedAt});
    }
    // A player without points is not listed, and so is told rank 0 and score 0.
    std::erase_if(entries, [](const Entry& entry) { return entry.points <= 0; });
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        if (a.points != b.points) return a.points > b.points;
        if (a.reachedAt != b.reachedAt) return a.reachedAt < b.reachedAt;
        // The id settles what is still equal, so that the order does not change from one request
        // to the next.
        return a.id < b.id;
    });

    realtime::DataArray top;
    std::int64_t rank = 0;
    int score = 0;
    for (std::size_t place = 0; place < entries.size(); ++place) {
        const Entry& entry = entries[place];
        if (entry.id == player) {
            rank = static_cast<std::int64_t>(place) + 1;
            score = entry.points;
        }
        // Goes on instead of stopping, as the asking player may still lie ahead: one in 73rd place
        // gets no row but is told rank 73.
        if (place >= kListed) continue;
        top.push_back(realtime::DataObject{{"id", entry.id},
                                           {"name", entry.name},
                                           {"level", entry.level},
                                           {"avatarCode", entry.avatarCode},
                                           {"isVip", entry.isVip ? 1 : 0},
                                           {ScoreKey(board), entry.points}});
    }
    return {{"whichTab", static_cast<int>(board)}, {"topPlayers", std::move(top)}, {"rank", rank}, {"score", score}};
}

void ServeRankings(Server& server) {
    server.On("getTopPlayers", [&server](const Request& request) {
        const int tab = request.params.GetInt("whichTab");
        if (tab == Tournaments::kTab) return request.Reply(server.GetTournaments().TopPlayers(request.player));
        // Keeps a number outside the four points boards from being cast to one, and answers it
        // with an empty list. The tournament tab is dealt with above, so its number need not lie
        // in this range.
        if (tab < 0 || tab > static_cast<int>(Board::Vip)) {
            return request.Reply(
                {{"whichTab", tab}, {"topPlayers", realtime::DataArray{}}, {"rank", std::int64_t{0}}, {"score", 0}});
        }
        Account& account = server.GetAccounts().At(request.player);
        server.GetRankings().Refresh(account);
        request.Reply(server.GetRankings().TopPlayers(account.id, static_cast<Board>(tab)));
    });
}

}  // namespace korvel::standin
