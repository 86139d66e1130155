// Scenes end while work is pending: nothing of a destroyed owner may run again.

#include <gmock/gmock.h>

#include "engine/download.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Writes every lifecycle call it hears into a trace shared by reference, so that one list shows
// the order across components. The tests declare the trace before the engine, so it outlives the
// components that write to it.
class Tracer : public Component {
public:
    Tracer(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

private:
    void Awake() override { Note("wakes"); }
    void OnEnable() override { Note("enabled"); }
    void Start() override { Note("starts"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    void Note(const std::string& what) { _trace.push_back(_name + " " + what); }

    Trace& _trace;
    std::string _name;
};

// Keeps work pending in every way these tests care about: an event, an animation, a tween's
// completion, a task, a timer and Update. All of them raise one counter, so a single number tells
// whether anything still ran.
class Busy : public Controller<Busy> {
public:
    Busy(int& calls, Event<>& event) : _calls(calls) {
        event.Add(*this, [this] { ++_calls; });
        Animate(*this, 10s, [this](float) { ++_calls; });
        // The fade belongs to the parent, which lives on when this node is destroyed. Only the
        // owner given to OnComplete ties the callback to this component.
        node().Parent()->FadeTo(0, 1s).OnComplete(*this, [this] { ++_calls; });
        Run(Fetch());
        RunAfter(1s, [this] { ++_calls; });
    }

private:
    Task<> Fetch() {
        co_await Download({.url = "http://localhost/"});
        // Resumed after the component's end, this would write through a member that no longer
        // exists.
        ++_calls;
    }
    void Update() override { ++_calls; }

    int& _calls;
};

struct EachFrame : Component {
    explicit EachFrame(std::function<void()> work) : work(std::move(work)) {}
    void Update() override { work(); }
    std::function<void()> work;
};

SceneDefinition TracedScene(const std::string& name, Trace& trace) {
    // The builder runs when the scene is loaded, after this function has returned, so it holds its
    // own copy of the name. The trace is only referenced and must outlive the engine.
    return {name, BareEngine::TestQml("support/Bare.qml"), [&trace, name](Node& root) {
                root.Attach<Tracer>(trace, name + "1");
                root.Attach<Tracer>(trace, name + "2");
            }};
}

TEST(Lifetime, NothingOfADestroyedOwnerRunsAgain) {
    int calls = 0, requestsAnswered = 0;
    BareEngine engine;
    // Keeps the reply outstanding when the node is destroyed after 0.1s, so there is a request to
    // give up.
    engine.Fakes().http.latency = 1;
    engine.Fakes().http.responder = [&](const auto&) { return ++requestsAnswered, platform::HttpResponse{200}; };
    Event<> event;
    const auto node = engine.Root()->Spawn();
    const auto busy = node->Attach<Busy>(calls, event);
    engine.RunFor(0.1s);
    // Without this the zeros below would prove nothing, as the work might never have begun.
    ASSERT_GT(calls, 0);

    node->Destroy();
    EXPECT_TRUE(busy) << "destruction waits for the end of the step";
    // The component still exists here, yet the count must stay at zero from now on: it gets no
    // Update in its last step either.
    calls = 0;
    // Longer than the one-second timer and fade, so both come due after their owner has gone.
    engine.RunFor(2s);
    event();

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(requestsAnswered, 0);
    EXPECT_FALSE(node || busy || Busy::Instance());
    EXPECT_THROW(busy->Destroy(), std::logic_error);
}

TEST(Lifetime, AComponentEndsWithAnItemThatQmlDestroys) {
    int calls = 0;
    BareEngine engine;
    Event<> event;
    const auto rows = engine.Root()->Spawn(BareEngine::TestQml("engine/data/Rows.qml"));
    const auto busy = rows->Find("row")->Attach<Busy>(calls, event);
    // QML itself removes the row when the count drops, without a call to Destroy on its node, and
    // the component must end all the same.
    rows->Set("count", 0);
    engine.Step();
    EXPECT_FALSE(busy || FindComponent<Busy>());

    calls = 0;
    rows->Destroy();
    engine.RunFor(2s);
    event();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(rows);
}

TEST(Lifetime, AnErrorInOneCallbackDoesNotStopTheFrame) {
    int survivors = 0;
    BareEngine engine;
    // The driver fails a step on a reported error unless the test has announced it.
    engine.ExpectError("broken");
    const auto fail = [] { throw std::runtime_error("broken"); };
    const auto survive = [&] { ++survivors; };
    Node& root = *engine.Root();
    Event<> event;
    // The failing work is registered first in each of the four places, so the surviving one always
    // stands behind it. One event and one step run each once: four errors, four survivors.
    for (const auto& work : {std::function<void()>(fail), std::function<void()>(survive)}) {
        root.Attach<EachFrame>(work);
        root.RunAfter(0s, work);
        Animate(root, 1s, [work](float) { work(); });
        event.Add(root, work);
    }

    event();
    engine.Step();

    EXPECT_EQ(survivors, 4);
    EXPECT_EQ(ReportedErrorCount(), 4);
}

TEST(Lifetime, TheOldSceneIsGoneBeforeTheNewOneWakes) {
    Trace trace;
    BareEngine engine;
    Scenes().Define({TracedScene("a", trace), TracedScene("b", trace)});
    Scenes().SpawnKept()->Attach<Tracer>(trace, "kept");
    Scenes().Load("a");
    engine.Step();
    // Drops what "kept" and scene a noted while they came up. That "kept" is absent from the list
    // below shows that the change of scene did not touch it.
    trace.clear();

    Scenes().Load("b");
    engine.Step();

    // The old components go in reverse order of attachment, each disabled and then destroyed. The
    // new ones wake and are enabled one by one, and start only when both are awake.
    EXPECT_THAT(trace, ElementsAre("a2 disabled", "a2 destroyed", "a1 disabled", "a1 destroyed", "b1 wakes",
                                   "b1 enabled", "b2 wakes", "b2 enabled", "b1 starts", "b2 starts"));
}

// Passes itself to Unique, so each rule has an Instance of its own, and hands the constructor's
// arguments on to Tracer.
template <Wins wins>
struct Claimant : Unique<Claimant<wins>, wins, Tracer> {
    Claimant(Trace& trace, std::string name) : Unique<Claimant, wins, Tracer>(trace, std::move(name)) {}
};

// A service's copy must not even wake, or it would do the service's work a second time.
TEST(Lifetime, AServiceKeepsItsFirstCopyAndAControllerItsYoungest) {
    Trace trace;
    BareEngine engine;
    const auto first = Scenes().SpawnKept()->Attach<Claimant<Wins::First>>(trace, "first service");
    const auto copy = Scenes().SpawnKept()->Attach<Claimant<Wins::First>>(trace, "second service");
    const auto old = engine.Root()->Attach<Claimant<Wins::Youngest>>(trace, "old screen");
    const auto young = engine.Root()->Attach<Claimant<Wins::Youngest>>(trace, "new screen");
    engine.Step();

    EXPECT_FALSE(copy);
    EXPECT_EQ(Claimant<Wins::First>::Instance(), first);
    EXPECT_EQ(Claimant<Wins::Youngest>::Instance(), young);
    EXPECT_THAT(trace, testing::Not(testing::Contains(testing::StartsWith("second service"))));

    first->Destroy();
    young->Destroy();
    engine.Step();
    EXPECT_FALSE(Claimant<Wins::First>::Instance());
    EXPECT_FALSE(Claimant<Wins::Youngest>::Instance()) << "an older copy is not taken back";
    // Losing its place as Instance does not destroy the older controller, unlike the service's
    // second copy.
    EXPECT_TRUE(old);
}

TEST(Lifetime, AHiddenComponentWakesButStartsOnlyWhenShown) {
    Trace trace;
    BareEngine engine;
    const auto parent = engine.Root()->Spawn();
    parent->SetActive(false);
    parent->Spawn()->Attach<Tracer>(trace, "it");
    engine.Step();
    EXPECT_THAT(trace, ElementsAre("it wakes"));

    // The first showing enables and starts it, hiding disables it, and the second showing only
    // enables it, since Start comes once in a lifetime.
    for (const bool shown : {true, false, true}) {
        parent->SetActive(shown);
        engine.Step();
    }
    EXPECT_THAT(trace, ElementsAre("it wakes", "it enabled", "it starts", "it disabled", "it enabled"));
}

// The steps pass over a component that leaves them as they were, yet each hears those that it has, and one enabled
// during a step starts before its first.
TEST(Lifetime, EachComponentHearsItsOwnStepsAndStartsBeforeThem) {
    struct Stepper : Component {
        Stepper(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
        void Start() override { Note("starts"); }
        void Note(const std::string& what) { trace.push_back(name + " " + what); }
        Trace& trace;
        std::string name;
    };
    struct Late : Stepper {
        using Stepper::Stepper;
        void LateUpdate() override { Note("late"); }
    };
    struct Early : Stepper {
        Early(Trace& trace, Ref<Late> late) : Stepper(trace, "early"), late(std::move(late)) {}
        void FixedUpdate() override { Note("fixed"); }
        void Update() override {
            Note("update");
            // Runs in every step, but only the first call changes anything: the second step shows
            // no further start.
            late->SetEnabled(true);
        }
        Ref<Late> late;
    };
    Trace trace;
    BareEngine engine;
    engine.Step();
    const Ref<Late> late = engine.Root()->Attach<Late>(trace, "late");
    late->SetEnabled(false);
    engine.Root()->Attach<Early>(trace, late);
    engine.Step();
    engine.Step();
    // Late is enabled in Early's Update, in time for the LateUpdate of that same step, so its
    // start falls between the two.
    EXPECT_THAT(trace, ElementsAre("early starts", "early fixed", "early update", "late starts", "late late",
                                   "early fixed", "early update", "late late"));
}

TEST(Scenes, AHeldLoadWaitsAndAnAdditiveSceneComesAndGoes) {
    Trace trace;
    BareEngine engine;
    Scenes().Define({TracedScene("a", trace), TracedScene("b", trace)});
    const auto load = Scenes().LoadAsync("a");
    // Holds the load at kReadyToActivate, with the old scene still active however long it waits.
    load->allowActivation = false;
    engine.RunFor(1s);
    EXPECT_EQ(Scenes().ActiveName(), "Bare");
    EXPECT_EQ(load->progress, SceneLoad::kReadyToActivate);

    load->allowActivation = true;
    engine.RunUntil([&] { return load->isDone; });
    Scenes().LoadAdditive("b");
    engine.Step();
    EXPECT_EQ(Scenes().ActiveName(), "a");
    EXPECT_TRUE(Scenes().IsLoaded("b"));

    Scenes().Unload("b");
    engine.Step();
    EXPECT_EQ(Scenes().LoadedCount(), 1);
    EXPECT_EQ(trace.back(), "b1 destroyed");
}

TEST(Scenes, ALoadThatIsOvertakenIsGivenUp) {
    Trace trace;
    BareEngine engine;
    Scenes().Define({TracedScene("a", trace), TracedScene("b", trace)});
    Scenes().LoadAsync("a");
    Scenes().Load("b");
    // Time enough for the first load to finish and take over, had it not been given up.
    engine.RunFor(1s);
    EXPECT_EQ(Scenes().ActiveName(), "b");
}

Task<> EndOwnScene(Trace& trace) {
    // Lives in the coroutine's frame, so reading it after Load shows that the frame is not freed
    // under the running task. The task ends at its next suspension instead.
    const auto held = std::make_unique<std::string>("still whole");
    co_await NextFrame();
    Scenes().Load("Bare");
    trace.push_back(*held);
    co_await NextFrame();
    trace.push_back("outlived its scene");
}

TEST(Scenes, ATaskMayEndItsOwnScene) {
    Trace trace;
    BareEngine engine;
    engine.Root()->Run(EndOwnScene(trace));
    engine.RunFor(1s);
    EXPECT_THAT(trace, ElementsAre("still whole"));
}

}  // namespace
}  // namespace korvel
