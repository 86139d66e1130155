// The shop's replies, and the one route of the wallet's reply, whose order decides who sees a purchase's gain.
#pragma once

#include "net/reply_routes.h"

namespace korvel {

ReplyRoutes ShopReplyRoutes();

}  // namespace korvel
