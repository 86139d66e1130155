// The three packs of gifts, and their pictures.
#pragma once

#include <array>

#include <fmt/core.h>

#include "engine/sprite.h"

namespace korvel {

enum class GiftCategory { Omomi, Food, Object };
inline constexpr std::array kGiftCategories{GiftCategory::Omomi, GiftCategory::Food, GiftCategory::Object};

// The catalogue and the wire count the packs from 1.
constexpr int PackIdOf(GiftCategory category) {
    return static_cast<int>(category) + 1;
}

constexpr GiftCategory CategoryOf(int packId) {
    return static_cast<GiftCategory>(packId - 1);
}

// Empty for a gift without a picture.
inline Sprite GiftSprite(GiftCategory category, int giftId) {
    const Sprite sprite(fmt::format("gifts/{}/{}", static_cast<int>(category), giftId));
    return sprite.Exists() ? sprite : Sprite();
}

}  // namespace korvel
