// Whether the server places the player in the game's home country.
#pragma once

#include "platform/record.h"

namespace korvel {

KORVEL_NAMED_ENUM(Region, Native, NonNative)

}  // namespace korvel
