// The keys of the login's "data" object for the shops, the VIP rewards and the payments.
#pragma once

#include "core/data/login_keys.h"

namespace korvel {

LoginKeys ShopLoginKeys();

}  // namespace korvel
