// What a pile can hold: a card, or a won trick.
//
// Everything on the table is a sibling in one layer, and a pile only tells its items where to lie. So one depth orders
// them all, and a card that changes piles never changes its parent.
#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace korvel {

class CardsPile;

struct Pose {
    Vec2 position;  // In the cards' layer.
    float rotation = 0;
    float scale = 1;
    float depth = 0;
    bool faceUp = false;

    bool operator==(const Pose&) const = default;
};

class Placeable : public Component {
public:
    // A duration of zero places it at once.
    virtual void Place(const Pose& pose, Seconds duration, Ease ease) = 0;

    Ref<CardsPile> Pile() const { return _pile; }

private:
    friend class CardsPile;
    Ref<CardsPile> _pile;
};

}  // namespace korvel
