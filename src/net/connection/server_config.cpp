/*
 * Builds the version line, reading the client number from the loaded settings.
 */
#include "net/connection/server_config.h"

#include <fmt/core.h>

namespace korvel {

std::string VersionLine() {
    return fmt::format("Version: {} - {}", KORVEL_VERSION, ServerConfig::ClientVersion());
}

}  // namespace korvel
