// Who sits at a table and what they play for, and the booking of fees and results.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "standin/match/match.h"
#include "standin/match/matchmaker.h"
#include "standin/match/script.h"

namespace korvel::standin {

struct Occupant {
    // 0 for a bot.
    PlayerId player = 0;
    // The bot's id in the roster, 0 for a player.
    int bot = 0;
    // The resident whose seat the bot plays; the table tells of it as of the player that it is, never of a bot.
    PlayerId resident = 0;
    int userId = 0;
    std::string name;
    int level = 0;
    int avatarCode = 0;
    int score = 0;
    int coin = 0;
    bool isVip = false;
    bool doubleScore = false;
    bool offeredTickets = false;
};

struct TableSetup {
    int number = 0;
    League league;
    SpeedMode speed;
    bool silent = false;
    MatchRules rules;
    BotBidding bidding = BotBidding::ByStrength;
    std::array<Occupant, kSeats> occupants;

    std::string RoomName() const { return "Table-" + std::to_string(number); }
};

// Takes the entrants' fees and seats them at random among bots.
TableSetup SetUpTable(Server& server, int number, const League& league, const std::vector<Entrant>& entrants,
                      const MatchScript& script);

void BookResult(Server& server, const League& league, const Occupant& person, bool won, const Match& match, Seat seat);
// For a match that ends without a result.
void GiveStakeBack(Server& server, PlayerId player);

}  // namespace korvel::standin
