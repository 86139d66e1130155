// The keys of the login's "data" object that the entry's screens read.
#pragma once

#include "core/data/login_keys.h"

namespace korvel {

LoginKeys EntryLoginKeys();

}  // namespace korvel
