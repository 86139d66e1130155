// The keys of the login's "data" object for names, chat, friends and profiles.
#pragma once

#include "core/data/login_keys.h"

namespace korvel {

LoginKeys SocialLoginKeys();

}  // namespace korvel
