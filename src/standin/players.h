// Names, avatars and referral codes.
#pragma once

#include "realtime/data_object.h"

namespace korvel::standin {

class Server;
struct Account;

// The letter, from 0 for A, that comes before the player's id in a referral code.
int InvitePrefixOf(const Account& account);

// Pays what the player's invitations have earned since the last login, and describes it for the player data.
realtime::DataObject PayInviteReward(Server& server, Account& account);

void ServePlayers(Server& server);

}  // namespace korvel::standin
