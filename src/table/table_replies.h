// The server's messages about a table.
#pragma once

#include "net/reply_routes.h"

namespace korvel {

// Those that the live and the watched table take alike. Each goes to the table that is open, or nowhere.
ReplyRoutes TableReplyRoutes();

// Those for a seated player only.
ReplyRoutes LiveTableReplyRoutes();

// Those for a watcher only.
ReplyRoutes WatchedTableReplyRoutes();

}  // namespace korvel
