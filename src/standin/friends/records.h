// How the friends' features describe a player to the client.
#pragma once

#include "realtime/data_object.h"
#include "standin/accounts.h"

namespace korvel::standin {

class Server;

// A seat of "joined_players", and the answer to "RequestPlayerDTO": {i, n, l, a, v}. Without an account, an empty seat.
realtime::DataObject SeatRecordOf(const Server& server, const Account* account);

// A player that a search has found.
realtime::DataObject FoundPlayerOf(const Server& server, const Account& account);

}  // namespace korvel::standin
