// The keys of the login's "data" object that the lobby reads.
#pragma once

#include "core/data/login_keys.h"

namespace korvel {

LoginKeys LobbyLoginKeys();

}  // namespace korvel
