// Keeps the stored rules texts and tutorial pages as new as the server's.
#pragma once

#include "net/reply_routes.h"

namespace korvel {

// These also ask for the versions whenever the player has joined the game zone.
ReplyRoutes TutorialReplyRoutes();

}  // namespace korvel
