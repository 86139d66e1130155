// Nodes and input, and with them the driver's own promises.

#include <gmock/gmock.h>

#include "engine/widgets.h"
#include "platform/log.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Leaves room for rounding and for pointer positions that do not fall exactly on a world
// coordinate.
MATCHER_P(IsAt, place, "") {
    return std::abs(arg.x - place.x) < 0.03 && std::abs(arg.y - place.y) < 0.03;
}

// The engine is declared first because spawning the bench needs its root.
struct Workbench : testing::Test {
    BareEngine engine;
    Ref<Node> bench = engine.Root()->Spawn(BareEngine::TestQml("engine/data/Workbench.qml"));
};

TEST_F(Workbench, ReparentingKeepsPlaceAngleAndSizeInTheWorld) {
    const auto piece = bench->Find("turned/piece");
    EXPECT_THAT(piece->LocalPosition(), IsAt(Vec2{1, 0}));
    // The parent turns by 90 degrees and doubles: (1, 0) becomes (2, 0) and then (0, 2).
    EXPECT_THAT(piece->WorldPosition(), IsAt(Vec2{0, 2}));

    piece->SetParent(bench->Find("button"));
    // With the old parent gone, the piece can have its place, angle and size only from its new
    // one.
    bench->Find("turned")->Destroy();
    engine.Step();

    EXPECT_THAT(piece->WorldPosition(), IsAt(Vec2{0, 2}));
    EXPECT_FLOAT_EQ(piece->WorldRotation(), 90);
    EXPECT_FLOAT_EQ(piece->WorldScale(), 2);
}

TEST_F(Workbench, AMissingWidgetNamesItselfAndItsScene) {
    EXPECT_THAT([&] { bench->Find("turned/nothing"); },
                ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("turned/nothing"), HasSubstr("Bare"))));
}

TEST_F(Workbench, FixedAndBoundTextsFollowTheLanguage) {
    const Text bound = bench->Find("button");
    bound.SetLocalized("global", "please_wait");
    EXPECT_EQ(engine.TextOf("fixedText"), "Please wait…");

    // No step follows, so both texts must change within the call itself.
    Strings().Select(kPersian);

    EXPECT_EQ(engine.TextOf("fixedText"), Strings().Get("global", "please_wait"));
    EXPECT_EQ(bound.GetText(), engine.TextOf("fixedText"));
}

TEST_F(Workbench, MouseAndFingerTapAndDrag) {
    int clicks = 0;
    std::vector<Vec2> drops;
    const DragArea handle = bench->Find("handle");
    Button(bench->Find("button")).OnClick(*bench, [&] { ++clicks; });
    // The handle moves only because this listener puts it under the pointer, so the drops recorded
    // on release show where the pointer ended.
    handle.Dragged().Add(*bench, [&] { handle->SetWorldPosition(handle.Pointer()); });
    handle.Released().Add(*bench, [&] { drops.push_back(handle->WorldPosition()); });

    for (const auto& [pointer, target] :
         {std::pair{Driver::Pointer::Mouse, Vec2{3, -4}}, {Driver::Pointer::Finger, {-2, -1}}}) {
        engine.UsePointer(pointer);
        engine.Tap("button");
        engine.Drag(handle.node(), target);
    }

    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(drops, testing::ElementsAre(IsAt(Vec2{3, -4}), IsAt(Vec2{-2, -1})));
}

TEST_F(Workbench, TypingReplacesTheText) {
    engine.Type("input", "first");
    // Any remainder of the first text would show in the comparison, also across a change of
    // script.
    engine.Type("input", "سارا 7");
    EXPECT_EQ(engine.TextOf("input"), "سارا 7");
}

TEST_F(Workbench, TheDriverRefusesWhatAPlayerCannotTouch) {
    const auto tap = [&] { engine.Tap("button"); };
    // The obstacles pile up and none is taken away, so each message also shows which reason comes
    // first: hidden before disabled, disabled before covered.
    bench->Find("cover")->SetActive(true);
    EXPECT_THAT(tap, ThrowsMessage<DriverError>(HasSubstr("covered")));
    bench->Find("button")->SetInteractable(false);
    EXPECT_THAT(tap, ThrowsMessage<DriverError>(HasSubstr("disabled")));
    bench->Find("button")->SetActive(false);
    EXPECT_THAT(tap, ThrowsMessage<DriverError>(HasSubstr("not shown")));
}

TEST_F(Workbench, TheDriverFailsOnAnErrorAlsoWhileTheLogIsOff) {
    Log::SetEnabled(false);
    Strings().Get("global", "no_such_key");
    EXPECT_THAT([&] { engine.Step(); }, ThrowsMessage<DriverError>(HasSubstr("no_such_key")));
    // The switch belongs to the whole process, so it is turned on again for the tests that follow.
    Log::SetEnabled(true);
}

}  // namespace
}  // namespace korvel
