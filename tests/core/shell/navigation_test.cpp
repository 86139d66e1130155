/*
 * Tests moving between scenes and dialogs with the static CustomSceneManager, and how ToastHelper
 * treats a repeated message. The fixture defines bare scenes, opens MainMenu and forgets the
 * history, so its tests start with nothing to go back to. Back deals with whatever is open on top
 * before it returns to an earlier scene, and on a bare main menu it raises ExitRequested, which
 * the fixture counts. Scenes open with a delay, so the helpers let the engine run before anything
 * is checked.
 */
#include <gmock/gmock.h>

#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using Navigator = CustomSceneManager;

struct Navigation : testing::Test {
    Navigation() {
        std::vector<SceneDefinition> scenes;
        for (const char* name : {"Bare", "MainMenu", "Shop", "GamePlay", "Loading", "Profile"}) {
            scenes.push_back({name, BareEngine::TestQml("support/Bare.qml"), nullptr});
        }
        Scenes().Define(scenes);
        Open("MainMenu");
        // Drops what opening the main menu left in the history, otherwise a first Back might not
        // ask to exit.
        Navigator::Flush();
        Navigator::ExitRequested().Add(scope, [this] { ++exitRequests; });
    }

    void Open(const char* scene) {
        Navigator::OpenScene(scene);
        engine.WaitForScene(scene);
    }

    std::string SceneAfterBack() {
        Navigator::Back();
        engine.RunFor(0.1s);
        return Navigator::GetActiveScene();
    }

    BareEngine engine;
    Object scope;
    int exitRequests = 0;
};

TEST_F(Navigation, BackRetracesTheScenesButNeverReturnsToATable) {
    // One Back from the second Shop passes over both the table and the first Shop and lands on the
    // main menu. Only the next one asks to exit.
    for (const char* scene : {"Shop", "GamePlay", "Shop"}) Open(scene);

    EXPECT_EQ(SceneAfterBack(), "MainMenu");
    EXPECT_EQ(exitRequests, 0);
    EXPECT_EQ(SceneAfterBack(), "MainMenu");
    EXPECT_EQ(exitRequests, 1);
}

// A lobby scene reached with nothing behind it, as from the loading screen, still leads to the main menu: the exit
// question is the main menu's alone, and elsewhere nobody would answer it.
TEST_F(Navigation, BackFromASceneWithNothingBehindItReachesTheMainMenu) {
    Open("Loading");
    Navigator::Flush();  // as a new session does
    Open("Shop");
    ASSERT_EQ(Navigator::GetActiveScene(), "Shop");

    EXPECT_EQ(SceneAfterBack(), "MainMenu");
    EXPECT_EQ(exitRequests, 0);
    EXPECT_EQ(SceneAfterBack(), "MainMenu");
    EXPECT_EQ(exitRequests, 1);
    Open("GamePlay");
    Navigator::Flush();
    EXPECT_EQ(SceneAfterBack(), "GamePlay") << "a table has its own way out";
}

TEST_F(Navigation, BackHidesOnlyTheDialogItPops) {
    const auto a = engine.Root()->Spawn(), b = engine.Root()->Spawn();
    Navigator::OpenDialog(a);
    Navigator::Back();
    // Dialog a has been on the stack once before, so this also shows that closing it left nothing
    // behind to upset the later Back.
    Navigator::OpenDialog(a);
    Navigator::OpenDialog(b);

    Navigator::Back();

    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
}

TEST_F(Navigation, TheOverlayBlocksBackButNotAnOpeningScene) {
    Navigator::OpenDialog(engine.Root()->Spawn());
    WaitingPanel::DisplayWaitingDialog(true);
    Navigator::Back();
    EXPECT_EQ(Navigator::GetDialogStackCount(), 1);

    // The overlay stays up across the scene change. The old dialog no longer stands in the way
    // afterwards, since a single Back reaches the main menu.
    Open("Shop");
    EXPECT_TRUE(engine.IsShown("waitingPanel"));
    WaitingPanel::DisplayWaitingDialog(false);
    EXPECT_EQ(SceneAfterBack(), "MainMenu");
}

TEST_F(Navigation, ClosingTheMainDialogTouchesNothingElse) {
    const auto notice = engine.Root()->Spawn(), later = engine.Root()->Spawn();
    Scenes().LoadAdditive("Profile");
    Navigator::OpenMainDialog(notice);
    Navigator::OpenDialog(later);
    engine.Step();

    // The main dialog lies beneath a later one, so closing it must not simply pop the top of the
    // stack.
    Navigator::BackMainDialog();
    engine.Step();

    EXPECT_FALSE(notice->IsActive());
    EXPECT_TRUE(later->IsActive());
    EXPECT_TRUE(Scenes().IsLoaded("Profile"));

    // An ordinary Back unloads the additive scene first and leaves the dialog open.
    SceneAfterBack();
    EXPECT_FALSE(Scenes().IsLoaded("Profile"));
    EXPECT_TRUE(later->IsActive());
}

TEST_F(Navigation, ALoadThatDestroysTheMainDialogFreesTheBackAction) {
    // The delay lets the dialog open before the load starts, so the load destroys it without
    // anyone closing it. If it still counted as shown, Back would stay blocked.
    Navigator::OpenSceneWithDelay("Shop", 1s);
    Navigator::OpenMainDialog(engine.Root()->Spawn());
    engine.WaitForScene("Shop");

    EXPECT_EQ(SceneAfterBack(), "MainMenu");
}

TEST_F(Navigation, LoadingStartsAfreshASecondLater) {
    const auto notice = engine.Root()->Spawn();
    Navigator::OpenMainDialog(notice);

    Navigator::OpenScene("Loading");
    engine.RunFor(0.9s);
    // The dialog is hidden at once, but the load has not begun after 0.9 seconds. The remaining
    // wait of 0.2 covers the full second.
    EXPECT_FALSE(notice->IsActive() || Navigator::IsLoading() || Navigator::IsShowingMainDialog());
    EXPECT_EQ(Navigator::GetActiveScene(), "MainMenu");
    engine.WaitForScene("Loading", 0.2s);
}

// Off the stack it could not be closed.
TEST_F(Navigation, ADialogThatOutlivesItsSceneIsHiddenWhenTheStackIsForgotten) {
    // The first object survives scene changes, so no load would remove it. Flush hides it but
    // leaves the main dialog alone.
    const auto kept = Scenes().SpawnKept(), notice = engine.Root()->Spawn();
    Navigator::OpenMainDialog(notice);
    Navigator::OpenDialog(kept);
    Navigator::Flush();
    EXPECT_FALSE(kept->IsActive());
    EXPECT_TRUE(notice->IsActive());

    Navigator::OpenDialog(kept);
    // Opening the loading scene forgets the stack just as Flush does, so the kept dialog is hidden
    // again.
    Open("Loading");
    EXPECT_FALSE(kept->IsActive());
}

TEST(ToastHelper, DropsARepeatWhileItIsFresh) {
    BareEngine engine;
    ToastHelper::ShowToast("Saved");
    engine.RunFor(1s);
    EXPECT_TRUE(engine.ShowsText("Saved"));
    engine.WaitUntilGone("toast", 2s);

    // The first toast has already left the screen, yet its repeat must not appear: the text is
    // remembered for longer than it is shown.
    ToastHelper::ShowToast("Saved", true);
    engine.RunFor(0.7s);
    EXPECT_FALSE(engine.ShowsText("Saved"));
    ToastHelper::ShowToast("Saved");
    engine.WaitFor("toast", 0.5s);
}

}  // namespace
}  // namespace korvel
