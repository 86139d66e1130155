// Gathers the people who search the same league within a few seconds.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "standin/match/cards.h"
#include "standin/server.h"

namespace korvel::standin {

inline constexpr int kFriendsLeague = 4;
inline constexpr int kPracticeLeague = 5;
inline constexpr int kOnboardingLeague = 6;

struct Entrant {
    PlayerId player = 0;
    // The special game play, earned with a video or to be paid with tickets.
    bool doubleScore = false;
    bool withTicket = false;
    // Where a friend table has put them. Others sit in the order of play after the one before.
    std::optional<Seat> seat;
};

class Matchmaker {
public:
    // Hears of one to four people who can all pay the fee.
    using Found = std::function<void(const League&, const std::vector<Entrant>&)>;

    Matchmaker(Server& server, Found found) : _server(server), _found(std::move(found)) {}

    // Refuses with "findMatchError". Searching again changes nothing.
    void Search(int leagueId, Entrant entrant);
    void Withdraw(PlayerId player);

private:
    struct Queue {
        std::vector<Entrant> entrants;
        Timer closing;
    };

    bool Admit(const League* league, PlayerId player);
    void Close(const League& league);

    Server& _server;
    Found _found;
    std::map<int, Queue> _queues;
};

}  // namespace korvel::standin
