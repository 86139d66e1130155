/*
 * Checks that frames are saved while nothing moves and that no start, step or end suffers for it.
 * FramesUntil steps the engine by what Rest::Take gives and counts the frames, which the tests
 * hold against the time passed on the engine's clock; the last test takes one long step itself.
 */
#include "engine/rest.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/bare_engine.h"

namespace korvel {
namespace {

// Steps as the window's loop does, and gives the number of frames until `done`.
int FramesUntil(BareEngine& engine, const std::function<bool()>& done) {
    int frames = 0;
    // At least 10 ms pass in a frame, so a rest of nothing still moves the clock and the loop can
    // end.
    for (; !done(); ++frames) engine.GetEngine().Step(std::max(Rest::Take(), Seconds(10ms)));
    return frames;
}

TEST(Rest, ALongWaitTakesFewFramesAndStillEndsOnTime) {
    BareEngine engine;
    Object owner;
    const Seconds start = Time::Now();
    const TaskHandle wait = owner.RunAfter(2.03s, [] {});
    // At 10 ms a frame this would take 203.
    EXPECT_LT(FramesUntil(engine, [&] { return !wait.IsRunning(); }), 30);
    EXPECT_NEAR((Time::Now() - start).count(), 2.03, 0.011);
}

TEST(Rest, ATweenGetsEveryFrameOnceItsDelayIsOver) {
    BareEngine engine;
    Object owner;
    int steps = 0;
    const Tween tween = Animate(owner, 0.5s, [&](float) { ++steps; }).SetDelay(1.05s);
    // The tween's 0.5 s takes 50 frames of 10 ms, which leaves fewer than 20 for a delay as long
    // as 105 of them.
    EXPECT_LT(FramesUntil(engine, [&] { return !tween.IsActive(); }), 70);
    EXPECT_NEAR(steps, 50, 1);
}

// As the menu's hint does, bobbing for ever by ten pixels.
TEST(Rest, ASteppedTweenTakesAFrameForEachStepAndShowsEveryStep) {
    BareEngine engine;
    Object owner;
    std::vector<float> shown;
    const Tween tween = Animate(owner, 0.8s, [&](float value) { shown.push_back(value); })
                            .SetEase(Ease::OutSine)
                            .SetSteps(10)
                            .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    const Seconds end = Time::Now() + 1.6s;
    const int frames = FramesUntil(engine, [&] { return Time::Now() >= end; });
    // Two passes of 10 steps in 1.6 s, against 160 frames of 10 ms.
    EXPECT_LT(frames, 2 * 21);
    // Up and down again, through every step.
    ASSERT_GE(shown.size(), 20u);
    EXPECT_FLOAT_EQ(*std::ranges::max_element(shown), 1);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(std::abs(shown[i] - shown[i - 1]), 0.1, 1e-4) << i;
    EXPECT_TRUE(tween.IsActive());
}

TEST(Rest, ATweenDoesNotJumpByTheRestBeforeItsStart) {
    struct Starter : Component {
        void Start() override {
            Animate(*this, 1s, [this](float value) { progress = value; }).SetEase(Ease::Linear);
        }
        float progress = 0;
    };
    BareEngine engine;
    const auto starter = engine.Root()->Attach<Starter>();
    engine.GetEngine().Step(Rest::kLongest);
    // This is 20 ms of the 1 s tween, not the length of the step taken.
    EXPECT_NEAR(starter->progress, 0.02, 0.001);
}

}  // namespace
}  // namespace korvel
