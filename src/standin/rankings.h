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

// One of the server's own players who sit at tables, with fixed id, name and portrait.
struct Bot {
    int id = 0;
    std::string name;
    int avatarCode = 0;
    int level = 0;
    int score = 0;
    bool isVip = false;
    KORVEL_FIELDS(id, name, avatarCode, level, score, isVip)
};

class Rankings {
public:
    // The bots' standings lie in `folder`; with none they last as long as the server.
    Rankings(Server& server, const std::string& folder);

    const std::vector<Bot>& Roster() const { return _roster; }

    // Adds a match's change of points to a player's rankings, and to a bot's when `bot` is one.
    void Book(Account& account, int change);
    void BookBot(int bot, int change);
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
    std::string _file;
    std::vector<Bot> _roster;
    std::map<int, Standings> _bots;
};

void ServeRankings(Server& server);

}  // namespace korvel::standin
