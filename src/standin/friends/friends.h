// Friends and friend tables: the buddy lists, the friend tables with their invitations, and the resident players.
#pragma once

#include "standin/friends/buddies.h"
#include "standin/friends/friend_tables.h"

namespace korvel::standin {

class Friends {
public:
    // Routes "BuddyServerRequest", "friendMatch" and "RequestPlayerDTO".
    explicit Friends(Server& server);

    Buddies& GetBuddies() { return _buddies; }

private:
    FriendTables _tables;
    Buddies _buddies;
};

}  // namespace korvel::standin
