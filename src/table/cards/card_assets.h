// What the pictures of a card pack are called. The packs share their faces, and each has a folder with its back.
#pragma once

#include <string>

#include "engine/sprite.h"
#include "table/model/card_types.h"

namespace korvel {

inline constexpr const char* kCardFacesFolder = "cards/faces";

std::string FaceKeyOf(CardValue card);
std::string BackKey();

// For a small likeness of the card, away from the table's cards.
Sprite FaceOf(CardValue card);

}  // namespace korvel
