/*
 * Checks how tasks, events and tweens behave when they wait, fail, are stopped or lose their
 * owner. Small coroutines are nested in one another and leave notes in a Trace, whose order is
 * then compared with the one expected. A Task stays still until an Object runs it, and goes on
 * past a real wait only when the test moves the engine's clock.
 */
#include <gmock/gmock.h>

#include "support/bare_engine.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// A wait of 0 s gives 42 without suspending, 1 s gives it after a wait, and 6 s waits and then
// throws.
Task<int> Answer(Seconds after) {
    if (after > 0s) co_await Wait(after);
    if (after > 5s) throw std::runtime_error("too late");
    co_return 42;
}

Task<> Ask(Trace& trace, Seconds after) try {
    trace.push_back("asks");
    // These three are over before they are awaited: a condition that holds, an empty handle and an
    // empty tween. None may suspend, or "42" would be missing right after Run.
    co_await WaitUntil([] { return true; });
    co_await TaskHandle();
    co_await Tween();
    trace.push_back(std::to_string(co_await Answer(after)));
} catch (const std::runtime_error& error) {
    trace.push_back(error.what());
}

TEST(Task, RunsAtOnceUpToItsFirstRealWait) {
    BareEngine engine;
    Trace prompt, slow, failing;
    Object owner;
    Task<> queued = Ask(prompt, 0s);
    EXPECT_TRUE(prompt.empty());

    EXPECT_FALSE(owner.Run(std::move(queued)).IsRunning());
    owner.Run(Ask(slow, 1s));
    owner.Run(Ask(failing, 6s));
    EXPECT_THAT(prompt, ElementsAre("asks", "42"));

    // One frame short of the wait, so the next Step alone must end it.
    engine.RunFor(1s - Driver::kFrame);
    EXPECT_THAT(slow, ElementsAre("asks"));
    engine.Step();
    EXPECT_THAT(slow, ElementsAre("asks", "42"));
    engine.RunFor(5s);
    EXPECT_THAT(failing, ElementsAre("asks", "too late"));
}

Task<> AwaitTwice(Task<> task, Trace& trace) {
    co_await task;
    co_await task;
    trace.push_back("went on");
}

TEST(Task, AFinishedOrEmptyOneIsNotWaitedFor) {
    BareEngine engine;
    Trace trace;
    Object owner;
    owner.Run(AwaitTwice(Ask(trace, 0s), trace));
    owner.Run(AwaitTwice({}, trace));
    EXPECT_THAT(trace, ElementsAre("asks", "42", "went on", "went on"));
}

// The note is taken by value: the temporary string made at the call is gone before the task
// resumes.
Task<> After(Waiting waiting, Trace& trace, std::string note) {
    co_await waiting;
    trace.push_back(note);
}

TEST(Task, ResumesInThePhaseItWaitsForAndOnItsOwnClock) {
    BareEngine engine;
    Trace trace;
    Object owner;
    owner.Run(After(Wait(5s), trace, "game time"));
    owner.Run(After(EndOfFrame(), trace, "end"));
    owner.Run(After(NextFrame(), trace, "frame"));
    owner.Run(After(WaitRealTime(5s), trace, "real time"));
    owner.Run(After(NextFixedStep(), trace, "fixed"));

    // The tasks were started in another order than they resume in, so the notes show the phases.
    // The 5 s of real time end in this gap, while the 5 s of game time do not.
    engine.Suspend(10s);

    EXPECT_THAT(trace, ElementsAre("fixed", "frame", "real time", "end"));
}

Task<> CallThenNote(std::function<void()> call, Trace& trace) {
    const auto held = std::make_unique<std::string>("ran on");
    co_await NextFrame();
    // The call may stop this task or destroy its owner, yet held and trace are used after it, so
    // the coroutine's frame must last until the body ends.
    call();
    trace.push_back(*held);
}

Task<> AwaitThenNote(Task<> inner, Trace& trace) {
    co_await inner;
    trace.push_back("caller went on");
}

TEST(Task, MayStopItselfOrDestroyItsOwner) {
    BareEngine engine;
    auto owner = std::make_unique<Object>();
    TaskHandle handle;
    // Stopping comes first, as the second way leaves no owner to run another task.
    const std::function<void()> endings[] = {[&] { handle.Stop(); }, [&] { owner.reset(); }};
    for (const auto& ending : endings) {
        Trace trace;
        handle = owner->Run(AwaitThenNote(CallThenNote(ending, trace), trace));
        engine.RunFor(1s);
        EXPECT_THAT(trace, ElementsAre("ran on"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST(Event, IsRaisedOverASnapshotInOrder) {
    Trace trace;
    Object first, second, third;
    auto event = std::make_unique<Event<std::string>>();
    event->Add(first, [&](std::string word) {
        trace.push_back("first " + word);
        event->Add(first, [&](std::string) { trace.push_back("latecomer"); });
        event->Remove(second);
        // The event is gone while it is still being raised; third is called all the same, but
        // neither the handler removed nor the one added is.
        event.reset();
    });
    event->Add(second, [&](std::string) { trace.push_back("removed"); });
    event->Add(third, [&](std::string word) { trace.push_back("third " + word); });

    (*event)("hears");

    EXPECT_THAT(trace, ElementsAre("first hears", "third hears"));
}

TEST(Tween, StartsAfterItsDelayFromWhereTheNodeThenIs) {
    BareEngine engine;
    int completions = 0;
    const auto node = engine.Root()->Spawn();
    node->LocalMoveTo({4, 0}, 1s).SetEase(Ease::Linear).SetDelay(1s).OnComplete(*node, [&] { ++completions; });
    engine.RunFor(0.5s);
    node->SetLocalPosition({2, 0});

    // At 1.5 s the move is half done: 2 + (4 - 2) / 2 = 3, counted from where the node was when
    // the delay ended.
    engine.RunFor(1s);
    EXPECT_NEAR(node->LocalPosition().x, 3, 0.01);
    engine.RunFor(2s);
    EXPECT_EQ(node->LocalPosition(), (Vec2{4, 0}));
    EXPECT_EQ(completions, 1);
}

TEST(Tween, AKilledOneFiresNoCallbackButReleasesWhoAwaitsIt) {
    BareEngine engine;
    Trace trace;
    const auto node = engine.Root()->Spawn();
    const Tween fade = node->FadeTo(0, 1s).OnComplete(*node, [&] { trace.push_back("completed"); });
    node->Run(After(fade.operator co_await(), trace, "released"));
    engine.RunFor(0.5s);
    const float alpha = node->Alpha();

    node->KillTweens();
    engine.RunFor(1s);

    EXPECT_EQ(node->Alpha(), alpha);
    EXPECT_THAT(trace, ElementsAre("released"));
}

TEST(Tween, YoyosAndOverlappingShakesEndWhereTheyBegan) {
    BareEngine engine;
    const auto node = engine.Root()->Spawn();
    node->SetLocalPosition({1, 2});
    node->ScaleTo(2, 0.2s).SetLoops(2, Tween::Loop::Yoyo);
    node->Shake(0.5s, {});
    engine.RunFor(0.2s);
    EXPECT_NEAR(node->Scale(), 2, 0.01);
    EXPECT_NE(node->LocalPosition(), (Vec2{1, 2}));

    // This one begins while the first still displaces the node, and must not take the displaced
    // place for the one to return to.
    node->Shake(0.5s, {});
    engine.RunFor(1s);
    EXPECT_EQ(node->Scale(), 1);
    EXPECT_NEAR(node->LocalPosition().x, 1, 1e-3);
    EXPECT_NEAR(node->LocalPosition().y, 2, 1e-3);
}

TEST(Tween, EasesAreTheStandardCurves) {
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuart, 0.5f), 0.9375f);
    // 4 * 0.25^3 = 0.0625, the first half of the curve; OutQuart above is 1 - 0.5^4.
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

}  // namespace
}  // namespace korvel
