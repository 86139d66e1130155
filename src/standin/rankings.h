// The leaderboards: daily, weekly, VIP and total points of the accounts and of the standing bots, each kept with
// the period that it belongs to, so that a reset holds across restarts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/record.h"
#include "realtime/data_object.h"
#include "standin/accounts.h"

namespace korvel::standin {

class Server;

// Sent as its number.
enum class Board { Daily = 0, Weekly = 1, Total = 2, Vip = 3, Tournament = 4 };

// One of the server's own players who sit at tables, with fixed id, name and portrait, and the record with which it
// came: the points, games and coins of a player of its level.
struct Bot {
    int id = 0;
    std::string name;
    int avatarCode = 0;
    int level = 0;
    int score = 0;
    bool isVip = false;
    int wins = 0;
    int losses = 0;
    int coin = 0;
    KORVEL_FIELDS(id, name, avatarCode, level, score, isVip, wins, losses, coin)
};

class Rankings {
public:
    // The bots' standings lie in `folder`; with none they last as long as the server.
    Rankings(Server& server, const std::string& folder);

    const std::vector<Bot>& Roster() const { return _roster; }
    const Bot* FindBot(int id) const;
    // The bot's record with which it came and the matches that it has played here since, and its points as the total
    // board has them.
    GameCounts GamesOf(const Bot& bot) const;
    int TotalOf(const Bot& bot) const { return _bots.at(bot.id).total.points; }

    // Adds a match's change of points to a player's rankings, and to a bot's when `bot` is one.
    void Book(Account& account, int change);
    void BookBot(int bot, int change, bool won);
    // Zeroes what belongs to a past period, and mirrors the result into the account's scores.
    void Refresh(Account& account) const;

    // The reply to "getTopPlayers" for `player`.
    realtime::DataObject TopPlayers(int player, Board board) const;

    // The next resets, in Unix milliseconds: each day at 00:00 UTC, and each Saturday at 00:00 UTC.
    static std::int64_t NextDailyReset(std::int64_t now);
    static std::int64_t NextWeeklyReset(std::int64_t now);

private:
    struct Entry;

    std::int64_t PeriodOf(Board board) const;
    int PointsIn(const Standing& standing, Board board) const;
    void Add(Standing& standing, Board board, int change) const;
    void SaveBots() const;

    Server& _server;
    std::string _file, _gamesFile;
    std::vector<Bot> _roster;
    std::map<int, Standings> _bots;
    std::map<int, GameCounts> _botGames;
};

void ServeRankings(Server& server);

}  // namespace korvel::standin
