// What the engine is handed on a desktop: the real services, the real calendar and a fresh seed.
#pragma once

#include <string>

#include "engine/engine.h"

namespace korvel {

EngineSetup DesktopEngine(const std::string& dataFolder, Display display);

}  // namespace korvel
