// What the game asks of the application it runs in.
#pragma once

#include <functional>

#include "platform/services.h"

namespace korvel {

class Object;

platform::Services& Platform();
platform::Preferences& Prefs();

// True during the one round of Update after the back key (Escape) went down.
bool BackKeyPressed();
// While `owner` lives, the back key goes to `taken` alone and BackKeyPressed() stays false, as a phone's full-screen ad
// keeps it from the game beneath. A later call takes it over.
void TakeBackKey(Object& owner, std::function<void()> taken);

// Ends the application after the current frame.
void Quit();

// Whether the window has shown a frame yet. Off screen, where frames are drawn on request, it has from the start.
bool WindowHasDrawn();

}  // namespace korvel
