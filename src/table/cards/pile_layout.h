// The arithmetic of a pile: where its cards lie on their arc, and in which order a hand is shown.
#pragma once

#include <span>
#include <vector>

#include "engine/geometry.h"
#include "table/model/card_types.h"

namespace korvel {

struct CardsPileInfo {
    float height = 0;        // The arc's rise above its chord.
    float width = 0;         // From the first card to the last.
    float maxCardAngle = 0;  // Between neighbours, in degrees.
    float yPerCard = 0;
    float zDistance = -0.01f;
};

CardsPileInfo Lerp(const CardsPileInfo& from, const CardsPileInfo& to, float t);

struct CardHolder {
    Vec2 position;
    float angle = 0;
    float depth = 0;
};

// From left to right.
std::vector<CardHolder> HoldersOnArc(const CardsPileInfo& arc, int count);

// A hand narrows as it is played. The player's own stays a little wider.
float AutoHandWidth(float maxWidthHandSize, int count, bool isOwnHand);

// By suit and rank. Jokers end the hand, or the tarvo suit when it has at least two other cards.
std::vector<CardValue> InHandOrder(std::vector<CardValue> hand);

}  // namespace korvel
