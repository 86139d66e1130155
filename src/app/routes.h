// Where the server's replies and messages go: the features' tables, joined.
#pragma once

#include "net/reply_routes.h"

namespace korvel {

Routes GameRoutes();

}  // namespace korvel
