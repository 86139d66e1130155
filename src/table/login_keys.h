// The keys of the login's "data" object that the tables read.
#pragma once

#include "core/data/login_keys.h"

namespace korvel {

LoginKeys TableLoginKeys();

}  // namespace korvel
