/*
 * Presents a finished hand in three beats 0.3 s apart: the slide and the take-up each pair an
 * animator trigger with a sound, and the verdict is a sound alone.
 */
#include "table/screen/scores/round_end_animation_manager.h"

#include "core/sound/base_sound_manager.h"

namespace korvel {

Task<> roundEndAnimationManager::Play(bool won) {
    AnimationGetRoundNumber("SlideRound");
    ManagingRoundSound("slide");
    co_await Wait(0.3s);
    AnimationGetRoundNumber("GetRound");
    ManagingRoundSound("get");
    co_await Wait(0.3s);
    ManagingRoundSound(won ? "win" : "lose");
}

// Names are matched exactly, and one that isn't listed stays silent.
void roundEndAnimationManager::ManagingRoundSound(std::string_view State) {
    if (State == "get") BaseSoundManager::PlayGetRoundSound();
    if (State == "slide") BaseSoundManager::PlayRoundSlideSound();
    if (State == "win") BaseSoundManager::PlayRoundWinSound();
    if (State == "lose") BaseSoundManager::PlayRoundLoseSound();
}

}  // namespace korvel
