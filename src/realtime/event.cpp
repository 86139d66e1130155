/*
 * Finds a disconnect reason's name by its enum value, so both orders must match.
 */
#include "realtime/event.h"

namespace korvel::realtime {

std::string_view NameOf(DisconnectReason reason) {
    constexpr std::array kNames = {"manual", "kick", "idle", "ban", "unknown"};
    return kNames.at(static_cast<std::size_t>(reason));
}

}  // namespace korvel::realtime
