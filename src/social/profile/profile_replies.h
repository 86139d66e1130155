// Where the replies go that the profile, the avatar picker and the invite screen take.
#pragma once

#include "net/reply_routes.h"

namespace korvel {

// Joined after the main menu's, which take these replies outside the three screens.
ReplyRoutes ProfileReplyRoutes();

}  // namespace korvel
