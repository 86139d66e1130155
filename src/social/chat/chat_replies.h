// Where the replies of "chatController" go: to the scene's chat boxes.
#pragma once

#include "net/reply_routes.h"

namespace korvel {

ReplyRoutes ChatReplyRoutes();

}  // namespace korvel
