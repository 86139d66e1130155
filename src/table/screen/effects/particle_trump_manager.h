// The burst with which a card cuts a trick. Its look and sound follow the league's tier.
#pragma once

#include "engine/component.h"

namespace korvel {

class ParticleTrumpManager : public Component {
public:
    // `place` is in the world. `trumpDepth` counts the cuts of this trick: from the second on the burst is greater.
    void PlayTrump(Vec2 place, int trumpDepth, Seconds delay, bool isJokerCard);
};

}  // namespace korvel
