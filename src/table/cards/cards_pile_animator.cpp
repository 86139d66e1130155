/*
 * Plays the shuffle by changing the deck's open arc and moving its node through a row of targets,
 * with sounds alongside. Shuffle first waits for the cards to arrive, then awaits one tween per
 * target and closes the pile. StopAnimation may cut this short at any point, so it closes the pile
 * as well.
 */
#include "table/cards/cards_pile_animator.h"

#include <cmath>

#include "core/sound/base_sound_manager.h"

namespace korvel {
namespace {

using PileTarget = CardsPileAnimator::PileTarget;

constexpr PileTarget startValues{.values = {.height = 0.01f, .maxCardAngle = 4}};
constexpr PileTarget targets[] = {
    {{.height = 2.2f, .width = 7.5f, .maxCardAngle = 4}, {0, -0.2f}, 0.6s},
    {{.height = 0.4f, .width = 6, .maxCardAngle = 4}, {0, 0.6f}, 0.4s},
    {startValues.values, {}, 0.5s},
};

Seconds TargetsDuration() {
    Seconds sum{};
    for (const PileTarget& target : targets) sum += target.duration;
    return sum;
}

Task<> Riffle() {
    // The targets last 1.5 s, so the count starts at 16 and, with zero included, gives 17 sounds.
    // Rounding keeps a quotient just below 16 from dropping one.
    for (auto left = std::lround((TargetsDuration() + 0.1s) / 0.1s); left >= 0; --left) {
        BaseSoundManager::PlayCardSound(0);
        co_await Wait(0.09s);
    }
    co_await Wait(0.4s);
    BaseSoundManager::PlayCollectCardsSound();
}

}  // namespace

void CardsPileAnimator::PlaySequence() {
    Run(Shuffle());
}

void CardsPileAnimator::StopAnimation() {
    StopAllTasks();
    KillTweens();
    _targetPile->SetOpen(false);
}

Seconds CardsPileAnimator::GetAnimationDuration() {
    // The extra 0.6 s covers the 0.5 s that Shuffle waits at the start and leaves 0.1 s to spare.
    return TargetsDuration() + 0.6s;
}

Task<> CardsPileAnimator::Shuffle() {
    co_await Wait(CardsPile::moveDuration);
    Run(Riffle());
    PileTarget from = startValues;
    for (const PileTarget& to : targets) {
        co_await PlayTween(from, to);
        from = to;
    }
    _targetPile->SetOpen(false);
}

Tween CardsPileAnimator::PlayTween(const PileTarget& from, const PileTarget& to) {
    const auto step = [this, from, to](float t) {
        node().SetLocalPosition(Lerp(from.position, to.position, t));
        _targetPile->Reconfigure().openHand = Lerp(from.values, to.values, t);
        _targetPile->SetOpen(true);
        // Lays the cards out at once and clears the pending layout. Left to LateUpdate, each step
        // would start a new half-second glide and the cards would trail behind the arc.
        _targetPile->UpdatePositions(0s);
    };
    return Animate(*this, to.duration, step).SetEase(Ease::InOutSine).UseRealTime();
}

}  // namespace korvel
