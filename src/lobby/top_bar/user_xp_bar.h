// The player's experience against what the current level needs.
#pragma once

#include "engine/widgets.h"
#include "core/util/saturating.h"

namespace korvel {

// On a ProgressBar.
class UserXPBar final : public Component {
public:
    static constexpr int GetMaxXp(int level) { return level <= 200 ? MulSat(50, level) : MulSat(500, level) - 89550; }

    void UpdateXpBar();

private:
    void Awake() override { UpdateXpBar(); }
};

}  // namespace korvel
