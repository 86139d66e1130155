// The replies that the leaderboard takes, for app/routes.cpp to join.
#pragma once

#include "net/reply_routes.h"

namespace korvel {

ReplyRoutes LeaderboardReplyRoutes();

}  // namespace korvel
