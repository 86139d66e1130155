// Where the server's replies, messages and login data go: the features' tables, joined.
#pragma once

#include "core/data/login_keys.h"
#include "net/reply_routes.h"

namespace korvel {

Routes GameRoutes();
LoginKeys GameLoginKeys();

}  // namespace korvel
