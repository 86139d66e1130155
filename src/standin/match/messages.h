// The messages of a table, as the client reads them.
//
// Seats in values are server seats. Keys numbered 1 to 4, and the team totals, count from the `viewer`'s seat; watchers
// view from seat 0.
#pragma once

#include <string_view>

#include "standin/match/setup.h"

namespace korvel::standin::Wire {

struct Note {
    std::string_view command;
    DataObject params;
};

Note FindMatch(const TableSetup& setup, const Match& match, const Account& account, Seat viewer);
Note StartGame(const Hand& hand, bool isComeback = false);

Note BiddingTurn(const Hand& hand, Seconds left);
Note BidPrompt(const Hand& hand, Seconds left);
Note Bid(const Hand& hand, Seat seat);
Note DiscardPrompt(Seconds left);
// The hakem's twelve cards and the ground.
Cards HakemCards(const Hand& hand);

Note PlayTurn(const Hand& hand);
Note Tarvo(const Hand& hand);
Note TarvoBox(const Hand& hand);
// For a card just played in hand `number`, the match's `count`th. It lacks the next hand's cards, which depend on the
// viewer.
Note Play(const Match& match, int number, int count, Seat seat, Card card);
DataObject DealtCards(const Hand& hand, Seat viewer);

Note FinishRound(const Match& match, int number, Seat viewer);
Note EndGame(const League& league, const Match& match);
DataObject Standing(const Account& account);

// For watchers.
Note Spectator(std::string_view cmd, const DataObject& params = {});
Note PhaseChange(Phase phase);
DataObject MatchConfig(const TableSetup& setup);
DataObject TableInfo(const TableSetup& setup);
Note InitialData(const TableSetup& setup, const Match& match, Phase phase);

}  // namespace korvel::standin::Wire
