// The seats of a table. On a live table Player1 is the local player and Player3 the partner.
#pragma once

#include "platform/record.h"

namespace korvel {

enum class PlayerType { Player1, Player2, Player3, Player4, None };
KORVEL_ENUM_NAMES(PlayerType, Player1, Player2, Player3, Player4, None)

}  // namespace korvel
