// The friends list as the tables see it. It lies above them, so app/ joins it in here; until it does, everybody is a
// stranger and no request goes anywhere.
//
// Both tables offer a seat's player friendship once per screen, from the seat's add-friend button.
#pragma once

#include <functional>

#include "core/match/seats.h"
#include "engine/per_run.h"
#include "realtime/room.h"

namespace korvel {

struct FriendLinks {
    // Among the buddies, pending requests included.
    std::function<bool(int playerId)> isBuddy;
    std::function<void(int playerId)> addBuddyRequest;

    static inline PerRun<FriendLinks> joined;
};

bool IsBuddy(int playerId);

// The realtime user that a seat's record names by its id, among the users of the rooms that the client knows; none
// also for a record whose id is no number.
realtime::UserPtr FindSeatUser(const PlayerDataInGamePlay& player);
// The account number that a user's name spells; -1 for a name that is no number.
int AccountOf(const realtime::UserPtr& user);

// A bot is told that the request went, and nothing goes; a person is asked.
void RequestFriendShip(const PlayerDataInGamePlay& player);

}  // namespace korvel
