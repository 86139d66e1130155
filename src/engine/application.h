// What the game asks of the application it runs in.
#pragma once

#include "platform/services.h"

namespace korvel {

platform::Services& Platform();
platform::Preferences& Prefs();

// True during the one round of Update after the back key (Escape) went down.
bool BackKeyPressed();

// Ends the application after the current frame.
void Quit();

}  // namespace korvel
