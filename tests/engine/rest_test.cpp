#include "engine/rest.h"

#include <gtest/gtest.h>

#include "support/bare_engine.h"

namespace korvel {
namespace {

// Steps as the window's loop does, and gives the number of frames until `done`.
int FramesUntil(BareEngine& engine, const std::function<bool()>& done) {
    int frames = 0;
    for (; !done(); ++frames) engine.GetEngine().Step(std::max(Rest::Take(), Seconds(10ms)));
    return frames;
}

TEST(Rest, ALongWaitTakesFewFramesAndStillEndsOnTime) {
    BareEngine engine;
    Object owner;
    const Seconds start = Time::Now();
    const TaskHandle wait = owner.RunAfter(2.03s, [] {});
    EXPECT_LT(FramesUntil(engine, [&] { return !wait.IsRunning(); }), 30);
    EXPECT_NEAR((Time::Now() - start).count(), 2.03, 0.011);
}

TEST(Rest, ATweenGetsEveryFrameOnceItsDelayIsOver) {
    BareEngine engine;
    Object owner;
    int steps = 0;
    const Tween tween = Animate(owner, 0.5s, [&](float) { ++steps; }).SetDelay(1.05s);
    EXPECT_LT(FramesUntil(engine, [&] { return !tween.IsActive(); }), 70);
    EXPECT_NEAR(steps, 50, 1);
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
    EXPECT_NEAR(starter->progress, 0.02, 0.001);
}

}  // namespace
}  // namespace korvel
