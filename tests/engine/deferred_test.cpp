// Items made only when the game first reaches into them.

#include <gmock/gmock.h>

#include "engine/component.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts how often it is enabled, which tells showing an item apart from making it.
struct Watcher final : Component {
    int enabled = 0;
    void OnEnable() override { ++enabled; }
};

struct DeferredItems : testing::Test {
    BareEngine engine;
    Ref<Node> top = engine.Root()->Spawn(BareEngine::TestQml("engine/data/Deferred.qml"));
};

TEST_F(DeferredItems, FindingAttachingHidingAndEndingLeaveThemUnmade) {
    const auto dialog = top->Find("dialog");
    // A component can be attached before the item exists; it waits on the node, and hiding the
    // node doesn't enable it.
    const auto watcher = dialog->Attach<Watcher>();
    dialog->SetActive(false);
    top->Find("plain");
    engine.Step();

    EXPECT_FALSE(dialog->IsMade());
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(watcher->enabled, 0);

    top->Destroy();
    engine.Step();
    // Ending the parent also ends components on an item that was never made.
    EXPECT_FALSE(watcher);
}

TEST_F(DeferredItems, TheNodeFoundBeforeStandsForTheMadeItem) {
    const auto dialog = top->Find("dialog");
    const auto watcher = dialog->Attach<Watcher>();
    int made = 0;
    dialog->WhenMade(*top, [&] { ++made; });

    // A path that leads inside the dialog makes it on the way.
    const auto close = top->Find("dialog/close");

    EXPECT_TRUE(dialog->IsMade());
    EXPECT_EQ(made, 1);
    // The node handed out earlier is still the one in use, so references and components taken
    // before the making stay valid.
    EXPECT_EQ(close->Parent(), dialog);
    EXPECT_EQ(top->Find("dialog"), dialog);
    EXPECT_EQ(dialog->Size(), top->Size());
    // Made is not shown: the watcher is enabled once, and only after SetActive.
    EXPECT_FALSE(dialog->IsActive());

    dialog->SetActive(true);
    engine.Step();
    EXPECT_TRUE(engine.IsShown("dialog/close"));
    EXPECT_EQ(watcher->enabled, 1);

    // On an item that is already made the callback runs at once.
    dialog->WhenMade(*top, [&] { ++made; });
    EXPECT_EQ(made, 2);
    // The path named the dialog, so its neighbour had no need to be made.
    EXPECT_FALSE(top->Find("panel")->IsMade());
}

TEST_F(DeferredItems, ShowingOneMakesIt) {
    const auto dialog = top->Find("dialog");
    dialog->SetActive(true);
    engine.Step();
    EXPECT_TRUE(engine.IsShown("dialog/close"));
}

// Whoever looks for a name that only a deferred item holds still finds it, at the price of making them all.
TEST_F(DeferredItems, ANameFoundNowhereElseIsLookedForInsideThem) {
    const auto panel = top->Find("panel");

    EXPECT_TRUE(top->Find("deep"));
    // The name deep is found inside the panel although the path didn't mention the panel.
    EXPECT_TRUE(panel->IsMade());

    // The search gives up only after looking into each deferred item, so the dialog is made as
    // well.
    EXPECT_FALSE(top->TryFind("nothing"));
    EXPECT_TRUE(top->Find("dialog")->IsMade());
}

TEST_F(DeferredItems, OneMadeUnderAnotherNameIsAnError) {
    const auto other = engine.Root()->Spawn(BareEngine::TestQml("engine/data/Misnamed.qml"));
    // Later searches go by the declared name, so a mismatch throws at the making and names both.
    EXPECT_THAT([&] { other->Find("misnamed")->Make(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("\"misnamed\" made an item named \"other\"")));
}

}  // namespace
}  // namespace korvel
