// How the score table presents a hand that has just ended: its row slides in, the totals take it up, a verdict sounds.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class roundEndAnimationManager : public Component {
public:
    // For the team of seats 0 and 2.
    Task<> Play(bool won);

private:
    void AnimationGetRoundNumber(std::string TriggerName) const { _anim.SetTrigger(std::move(TriggerName)); }
    static void ManagingRoundSound(std::string_view State);

    Animator _anim = Ref(&node());
};

}  // namespace korvel
