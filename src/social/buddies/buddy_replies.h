// Where the replies of the friend commands go.
#pragma once

#include "net/reply_routes.h"

namespace korvel {

void HandleBuddyServerRequestResponse(const DataObject& reply);
ReplyRoutes BuddyReplyRoutes();

}  // namespace korvel
