// The way in: which server to use, who may log in, and what a player is told on arrival.
#pragma once

#include "standin/server.h"
#include "standin/sessions.h"

namespace korvel::standin {

// Routes "$getServer", the keep-alive and the wallet request, and follows every login with "JoinZoneReceiveData".
void ServeLogin(Server& server);

LoginVerdict JudgeLogin(Server& server, const DataObject& frame);

// What "JoinZoneReceiveData" carries as "playerData".
DataObject PlayerDataOf(Server& server, const Account& account);
// What "getPlayerCoin" and "updatePlayer" carry.
DataObject WalletOf(const Server& server, const Account& account);
// What others in a room see of the player; give it to Sessions::SetVariables after a change.
DataObject UserVariablesOf(const Server& server, const Account& account);

}  // namespace korvel::standin
