/*
 * Runs timed motions. Animate puts a Motion into a shared list that holds it while it is active,
 * StepTweens advances the motions and then drops those that ended, and a Tween handle has only a
 * weak pointer. Setters can therefore be chained before the first step, and do nothing once the
 * motion is gone. While a delayed or stepped motion has nothing new to show, it tells Rest how
 * long the loop may wait.
 */
#include "engine/tween.h"

#include <QEasingCurve>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/event.h"
#include "engine/per_run.h"
#include "engine/rest.h"

namespace korvel {
namespace {

PerRun<std::vector<std::shared_ptr<detail::Motion>>> motions;

QEasingCurve::Type CurveOf(Ease ease) {
    using enum QEasingCurve::Type;
    // Both enumerations list a family as in, out, in-out.
    static constexpr std::array kFamilies{InSine, InQuad, InCubic,   InQuart, InQuint,
                                          InExpo, InCirc, InElastic, InBack,  InBounce};
    if (ease == Ease::Linear) return Linear;
    const int index = static_cast<int>(ease) - 1;
    // Qt's families have a fourth member, out-in, and come in another order, so a plain cast would
    // not do. OutCubic is 8, so index is 7: family 7 / 3 = 2 is InCubic, and 7 % 3 = 1 moves on to
    // its out form.
    return static_cast<QEasingCurve::Type>(kFamilies.at(index / 3) + index % 3);
}

}  // namespace

class detail::Motion final : public Activity {
public:
    Motion(Seconds duration, std::function<void(float)> step) : _duration(duration), _step(std::move(step)) {}

    static Tween Start(Object& owner, Seconds duration, std::function<void(float)> step) {
        const auto motion = std::make_shared<Motion>(duration, std::move(step));
        Adopt(owner, Kind::Tween, motion);
        motions->push_back(motion);
        Rest::Interrupt();
        return Tween(motion);
    }

    void Stop() override { _active = false; }

    void Advance() {
        // Another callback may have killed it earlier in this pass, while it is still in the list.
        if (!_active) return;
        const Seconds delta = realTime ? Time::RealDelta() : Time::Delta();
        // The frame in which it starts may end a rest, whose length would make it jump.
        _elapsed += Time::FrameCount() == _firstFrame ? std::min(delta, Time::kFixedStep) : delta;
        if (_elapsed < delay) return Rest::NoLongerThan(delay - _elapsed);

        const auto [value, finished] = ValueAt(_elapsed);
        if (steps > 0 && !finished) {
            // Between two steps the value is not worth a frame: the loop may rest until the next one is due.
            const float level = Level(value);
            Rest::NoLongerThan(UntilLevelChanges(level));
            if (level == std::exchange(_shownLevel, level)) return;
            if (!Guarded("a tween", [&] { _step(level); })) Stop();
            return;
        }
        Rest::Interrupt();
        if (!Guarded("a tween", [&] { _step(value); })) Stop();
        if (finished && _active) {
            // Stop goes first, so the tween has ended when its listeners run. If the step killed
            // the tween or Guarded answered false, _active is off and nobody is told.
            Stop();
            completed();
        }
    }

    QEasingCurve curve{QEasingCurve::OutQuad};
    int steps = 0;
    Seconds delay{};
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    bool realTime = false;
    Event<> completed;

private:
    struct Sample {
        float value;
        bool finished;
    };

    Sample ValueAt(Seconds elapsed) const {
        // The microsecond makes up for rounding in the summed frame times, which could otherwise
        // cost the tween one more frame.
        const double laps = _duration > 0s ? (elapsed - delay + 1us) / _duration : loops;
        const bool finished = _duration <= 0s || (loops != Tween::kForever && laps >= loops);
        const int lap = finished ? loops - 1 : static_cast<int>(laps);
        double progress = finished ? 1 : laps - lap;
        // At 1.25 laps, lap is 1 and progress 0.25, which Yoyo turns into 0.75. With two loops it
        // ends at progress 0, where it began.
        if (loop == Tween::Loop::Yoyo && lap % 2 == 1) progress = 1 - progress;
        return {progress == 1 ? 1.f : static_cast<float>(curve.valueForProgress(progress)), finished};
    }

    // With 4 steps, 0.6 becomes 2.4, rounds to 2 and gives 0.5. Needs steps above 0, which Advance
    // tests first.
    float Level(float value) const { return std::round(value * steps) / static_cast<float>(steps); }

    // Looked up ahead in small strides, because a curve may turn back.
    Seconds UntilLevelChanges(float level) const {
        // A duration of 1s is sampled about every 4ms; the floor of 1ms saves needless samples on
        // short ones.
        const Seconds stride = std::max<Seconds>(_duration / 256, 1ms);
        Seconds ahead = stride;
        for (; ahead < _duration; ahead += stride) {
            const Sample later = ValueAt(_elapsed + ahead);
            if (later.finished || Level(later.value) != level) break;
        }
        return ahead;
    }

    Seconds _duration, _elapsed{};
    float _shownLevel = -1;
    std::int64_t _firstFrame = Time::FrameCount();
    std::function<void(float)> _step;
};

float Eased(Ease ease, float progress) {
    return static_cast<float>(QEasingCurve(CurveOf(ease)).valueForProgress(progress));
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto motion = _motion.lock()) motion->curve.setType(CurveOf(ease));
    return *this;
}

Tween Tween::SetSteps(int count) const {
    if (const auto motion = _motion.lock()) motion->steps = std::max(count, 0);
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
    if (const auto motion = _motion.lock()) motion->delay = delay;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (const auto motion = _motion.lock()) {
        motion->loops = count;
        motion->loop = loop;
    }
    return *this;
}

Tween Tween::UseRealTime() const {
    if (const auto motion = _motion.lock()) motion->realTime = true;
    return *this;
}

Tween Tween::OnComplete(Object& listener, std::function<void()> action) const {
    if (const auto motion = _motion.lock(); motion && action) motion->completed.Add(listener, std::move(action));
    return *this;
}

bool Tween::IsActive() const {
    const auto motion = _motion.lock();
    return motion && motion->IsActive();
}

void Tween::Kill() const {
    // Only marks the motion; StepTweens removes it later, and `completed` is not run.
    if (const auto motion = _motion.lock()) motion->Stop();
}

Waiting Tween::operator co_await() const {
    // The copied handle keeps no motion alive, and an empty one counts as ended.
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

Tween Animate(Object& owner, Seconds duration, std::function<void(float)> step) {
    return detail::Motion::Start(owner, duration, std::move(step));
}

void StepTweens() {
    // By index: a callback may start further tweens.
    for (std::size_t i = 0, count = motions->size(); i < count; ++i) (*motions)[i]->Advance();
    // Erased only after the pass, so the indexes hold and no Motion is destroyed by this inside
    // its own Advance. Tweens started during the pass lie beyond `count` and wait for the next
    // one.
    std::erase_if(*motions, [](const auto& motion) { return !motion->IsActive(); });
}

}  // namespace korvel
