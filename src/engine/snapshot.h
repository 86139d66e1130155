// Pictures of what the game shows, as PNG files' bytes, for the player to share.
#pragma once

#include <string>

#include "engine/sprite.h"

namespace korvel {

// The whole window as it is drawn now, without alpha. Empty when there is no window.
std::string WindowPicturePng();

// The art drawn `width` pixels wide, its height by its own shape. Empty for art that does not exist.
std::string SpritePng(const Sprite& sprite, int width);

}  // namespace korvel
