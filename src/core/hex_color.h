// Colours as the server writes them.
#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace korvel {

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA". Anything else is opaque white.
Color HexToColor(std::string_view hex);

}  // namespace korvel
