// Motion over time. Node has ready-made tweens; Animate makes any other.
#pragma once

#include <functional>
#include <memory>

#include "engine/task.h"

namespace korvel {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

float Eased(Ease ease, float progress);

namespace detail {
class Motion;
}

// A handle; dropping it leaves the tween running. Awaiting it waits until the tween completes or is killed.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::Motion> motion) : _motion(std::move(motion)) {}

    Tween SetEase(Ease ease) const;  // OutQuad unless set
    // Rounds the eased value to this many steps, and asks for a frame only when the next is due: for a slow motion
    // that nobody waits for, stepped by the pixels that it covers, this looks the same for a fraction of the frames.
    // It does not end a tween that loops for ever.
    Tween SetSteps(int count) const;
    Tween SetDelay(Seconds delay) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween UseRealTime() const;

    // Not called when the tween is killed or `listener` is gone.
    Tween OnComplete(Object& listener, std::function<void()> action) const;

    bool IsActive() const;
    void Kill() const;

    Waiting operator co_await() const;

private:
    std::weak_ptr<detail::Motion> _motion;
};

// Calls `step` in every frame with the eased progress; the last call has exactly 1.
Tween Animate(Object& owner, Seconds duration, std::function<void(float)> step);

// For the frame loop.
void StepTweens();

}  // namespace korvel
