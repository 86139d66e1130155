// Whether the server places the player in the game's home country.
#pragma once

namespace korvel {

enum class Region { Native, NonNative };

}  // namespace korvel
