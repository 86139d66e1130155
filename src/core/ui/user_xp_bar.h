// The player's experience against what the current level needs; the top bar, the profiles and the table read it.
#pragma once

#include "core/util/saturating.h"
#include "engine/widgets.h"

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
