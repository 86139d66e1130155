// The ways in which a table's cards can differ. Both travel as their names: platform::EnumName, platform::ParseEnum.
#pragma once

#include "platform/record.h"

namespace korvel {

// Standard has 52 cards and four discards; Joker has 54 and six.
enum class GameCoreMode { Standard, Joker };
KORVEL_ENUM_NAMES(GameCoreMode, Standard, Joker)

enum class ShuffleMode { Normal, Korvel };
KORVEL_ENUM_NAMES(ShuffleMode, Normal, Korvel)

}  // namespace korvel
