// The server's tables: finding one, playing at it, watching it.
//
//     Matches& matches = server.GetMatches();
//     matches.script = {.seat = 2, .bidding = BotBidding::Pass, .handCount = 1};
//     ...
//     Card card = matches.TableOf(player)->legalCards.front();
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "standin/accounts.h"
#include "standin/match/script.h"
#include "standin/timers.h"

namespace korvel::standin {

class Matchmaker;
class Server;
class Table;
struct Entrant;
struct League;
struct Request;
struct TableSetup;

class Matches {
public:
    explicit Matches(Server& server);
    ~Matches();

    MatchScript script;

    // Gives its room id. One also runs by itself while anyone subscribes to the list of watchable tables.
    int OpenBotsTable(int leagueId = 1);

    // A friend table's match in `league`, a copy with the table's rules. `dress` may still change the bots. Gives its
    // room id.
    int OpenFriendMatch(const League& league, const std::vector<Entrant>& entrants,
                        const std::function<void(TableSetup&)>& dress);

    // A finished table is kept for a while, for clients that missed its end.
    std::optional<TableState> TableOf(PlayerId player) const;
    std::optional<TableState> TableAt(int roomId) const;

    // Stops the table's clock: bots and time-outs wait, people can still move.
    void SetPaused(int roomId, bool paused);
    // Removes the table at once, with nothing booked.
    void Close(int roomId);

private:
    Table& Open(const League& league, const std::vector<Entrant>& entrants,
                const std::function<void(TableSetup&)>& dress = {});
    Table* Find(int roomId) const;
    Table* Seating(PlayerId player) const;
    void OnJoinFindMatch(const Request& request);
    void OnSpectatorRequest(const Request& request);
    void StopWatching(PlayerId player);
    void Tidy();

    Server& _server;
    std::unique_ptr<Matchmaker> _matchmaker;
    std::vector<std::unique_ptr<Table>> _tables;
    int _nextTableNumber = 101;
    int _botsRoomId = 0;
    Timer _tidying;
};

}  // namespace korvel::standin
