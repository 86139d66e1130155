// The replies that the main menu and the top bar take.
#pragma once

#include "net/reply_routes.h"

namespace korvel {

// To be joined before the routes that update the wallet.
ReplyRoutes MainMenuReplyRoutes();

}  // namespace korvel
