// The public profiles: the counters that each finished match books, and the request that shows them.
#pragma once

#include "standin/accounts.h"

namespace korvel::standin {

class Match;
class Server;

// `seat` is the player's at the table; the hands are read as far as they were played.
void BookMatchCounters(Account& account, int leagueId, const Match& match, int seat, bool won);

void ServeProfiles(Server& server);

}  // namespace korvel::standin
