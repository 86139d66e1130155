// Where the replies of the friend commands go.
#pragma once

#include <optional>

#include "net/reply_routes.h"
#include "social/buddies/buddy_list_api.h"

namespace korvel {

void HandleBuddyServerRequestResponse(const DataObject& reply);
// The invitation that a push of "InviteFriendToFriendGame" carries; none for a table that names no host.
std::optional<InvitationData> ReadInvitation(const DataObject& reply);
ReplyRoutes BuddyReplyRoutes();

}  // namespace korvel
