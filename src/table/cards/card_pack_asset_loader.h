// The pictures of the card packs. They are shipped with the game, so they are there at once.
#pragma once

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace korvel::CardPackAssetLoader {

// All packs share their faces.
Sprite GetFace(int cardId);

// The code comes from the server: an unknown one gives the first pack.
Sprite GetBack(int cardPackCode);
Color GetBackNumberColor(int cardPackCode);

}  // namespace korvel::CardPackAssetLoader
