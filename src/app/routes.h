// Where the server's replies, messages and login data go, and what the tables ask of the friends: the features' tables,
// joined.
#pragma once

#include "core/data/login_keys.h"
#include "net/reply_routes.h"
#include "table/screen/friend_links.h"

namespace korvel {

Routes GameRoutes();
LoginKeys GameLoginKeys();
// The friends list, for the tables below it.
FriendLinks GameFriendLinks();

}  // namespace korvel
