// The deck's shuffle: its arc is played through a few shapes, to the sound of riffling.
#pragma once

#include "table/cards/cards_pile.h"

namespace korvel {

// Belongs on the node of the pile that it animates.
class CardsPileAnimator : public Component {
public:
    struct PileTarget {
        CardsPileInfo values;
        Vec2 position;
        Seconds duration{};
    };

    void PlaySequence();
    void StopAnimation();
    static Seconds GetAnimationDuration();

private:
    Task<> Shuffle();
    Tween PlayTween(const PileTarget& from, const PileTarget& to);

    Ref<CardsPile> _targetPile = node().GetComponent<CardsPile>();
};

}  // namespace korvel
