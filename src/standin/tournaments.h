// The tournaments: one after another from data/tournaments.json, with a gap between, each ranking the league points
// won in its window.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "realtime/data_object.h"
#include "standin/accounts.h"

namespace korvel::standin {

class Server;
using realtime::DataObject;

struct Tournament {
    int id = 0;
    std::string nameFa, nameEn;
    std::vector<int> rewards;
    std::int64_t startTime = 0, endTime = 0;  // unix milliseconds
    std::string rulesFa, rulesEn;             // the rules pictures' addresses
    int rulesVersion = 0;
    int updateInterval = 0, tillEndUpdate = 0;  // minutes
};

class Tournaments {
public:
    // The tab of "getTopPlayers" that asks for the running tournament's standings.
    static constexpr int kTab = 4;

    explicit Tournaments(Server& server);

    // The first one starts at this time, and the others follow. By default, at the server's start.
    void StartAt(std::int64_t unixMilliseconds);
    // The one that runs, or else the next.
    Tournament Current() const;
    // For the login: the running or the next one.
    DataObject LoginData() const;
    // The reply of "getTopPlayers" for the tournament's tab.
    DataObject TopPlayers(PlayerId player);
    int ScoreOf(const Account& account);

private:
    struct Kind {
        int id = 0;
        std::string nameFa, nameEn;
        std::vector<int> rewards;
        std::int64_t length = 0, gap = 0;
        int rulesVersion = 0;
    };

    // Takes the scores from which this window counts, when a new window has opened.
    void Open(const Tournament& tournament);

    Server& _server;
    std::vector<Kind> _kinds;
    std::int64_t _start = 0;
    int _openId = 0;
    std::map<PlayerId, int> _baseline;
};

}  // namespace korvel::standin
