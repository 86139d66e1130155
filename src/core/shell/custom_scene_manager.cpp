/*
 * Keeps the way back as two stacks, one of scene names and one of dialogs, in a single record that
 * the static methods share. Opening pushes and Back pops, dialogs before scenes. While the busy
 * flag is set or the main dialog shows, Back touches neither stack. The main dialog lies on the
 * dialog stack as well, but is also held apart so that it can still be hidden after the stack has
 * been cleared.
 */
#include "core/shell/custom_scene_manager.h"

#include <utility>
#include <vector>

#include "core/shell/waiting_panel.h"
#include "engine/per_run.h"
#include "engine/scenes.h"
#include "platform/log.h"

namespace korvel {
namespace {

struct Navigation : Object {
    Navigation() { Scenes().ActiveSceneChanged.Add(*this, &Navigation::ForgetDestroyedDialogs); }

    void ForgetDestroyedDialogs() {
        // A Ref equals null once its node is destroyed, as happens to a scene's dialogs when the
        // scene goes.
        std::erase(dialogStack, nullptr);
        // A main dialog destroyed with its scene never reaches BackMainDialog. Without this its
        // flag would stay set and block Back for good.
        if (!isShowingMainDialog || mainDialog) return;
        isShowingMainDialog = false;
        // Opening the main dialog had forced the busy flag on, so it is set again from what the
        // waiting panel shows now.
        isLoading = WaitingPanel::IsDisplayed();
    }

    std::vector<std::string> sceneStack;
    std::vector<Ref<Node>> dialogStack;
    std::string lastDialogName;
    Ref<Node> mainDialog;
    bool isShowingMainDialog = false, isLoading = false;
    Event<> exitRequested;
    Event<const std::string&> activeSceneReopened;
};

PerRun<Navigation> navigation;

// Nobody goes back into a match that was left, or into the loading screen.
bool IsWayBack(std::string_view scene) {
    return scene != SceneNames::GamePlay && scene != SceneNames::Loading && scene != SceneNames::SpectatorGamePlay;
}

void LoadAndRemember(std::string_view sceneName) {
    // What is remembered is the scene being left, not the one opened: going from League to Shop
    // pushes "League", while leaving GamePlay pushes nothing.
    if (const auto leaving = Scenes().ActiveName(); IsWayBack(leaving)) navigation->sceneStack.push_back(leaving);
    Scenes().Load(sceneName);
}

void Push(Ref<Node> dialog) {
    navigation->dialogStack.push_back(dialog);
    dialog->SetActive(true);
    dialog->TryCall("open");
}

template <class T>
T Pop(std::vector<T>& stack) {
    // The stack must not be empty; both callers check first.
    T top = std::move(stack.back());
    stack.pop_back();
    return top;
}

}  // namespace

void CustomSceneManager::OpenScene(std::string_view sceneName) {
    Log::Info("Want to open scene: {}", sceneName);
    if (sceneName == SceneNames::Loading) {
        // Flush spares the main dialog, so it is taken down separately.
        BackMainDialog();
        Flush();
        return OpenSceneWithDelay(sceneName, 1s);
    }

    // Back closes nothing while the navigator is busy, so a pass that leaves the count unchanged
    // ends the loop, which would otherwise spin forever. Starting from 0 lets the first pass run
    // whenever a dialog is open.
    for (int before = 0; GetDialogStackCount() > 0 && GetDialogStackCount() != before;) {
        before = GetDialogStackCount();
        Back();
    }
    if (GetActiveScene() != sceneName) return LoadAndRemember(sceneName);
    navigation->activeSceneReopened(std::string(sceneName));
}

void CustomSceneManager::OpenSceneWithDelay(std::string_view sceneName, Seconds delay) {
    if (GetActiveScene() == sceneName) return;
    // The name is copied because the view may be dead when the delay ends. The scene remembered is
    // the one active at that moment, not at the call.
    navigation->RunAfter(delay, [name = std::string(sceneName)] { LoadAndRemember(name); });
}

std::string CustomSceneManager::GetActiveScene() {
    return Scenes().ActiveName();
}

void CustomSceneManager::OpenDialog(Ref<Node> dialog) {
    navigation->lastDialogName = dialog->Name();
    Push(dialog);
}

int CustomSceneManager::GetDialogStackCount() {
    return static_cast<int>(navigation->dialogStack.size());
}

bool CustomSceneManager::IsTopDialog(Ref<Node> dialog) {
    return !navigation->dialogStack.empty() && navigation->dialogStack.back() == dialog;
}

std::string CustomSceneManager::GetLastDialogName() {
    return navigation->lastDialogName;
}

void CustomSceneManager::OpenMainDialog(Ref<Node> dialog) {
    navigation->ForgetDestroyedDialogs();  // A scene's components wake before the change of scene is announced.
    // A second main dialog is dropped while the first shows: it is neither pushed nor activated.
    if (navigation->isShowingMainDialog) return;
    navigation->isShowingMainDialog = navigation->isLoading = true;
    navigation->mainDialog = dialog;
    Push(dialog);
}

void CustomSceneManager::BackMainDialog() {
    // Ends the busy state even when no main dialog was open.
    navigation->isShowingMainDialog = navigation->isLoading = false;
    // Hidden also when a flush has taken it off the stack.
    if (const auto dialog = std::exchange(navigation->mainDialog, {})) {
        std::erase(navigation->dialogStack, dialog);
        dialog->SetActive(false);
    }
}

bool CustomSceneManager::IsShowingMainDialog() {
    return navigation->isShowingMainDialog;
}

bool CustomSceneManager::HasProfileOverlay() {
    // A Profile that is the only loaded scene is no overlay; Back then treats it like any other
    // scene.
    return Scenes().LoadedCount() > 1 && Scenes().IsLoaded(SceneNames::Profile);
}

void CustomSceneManager::Back() {
    Log::Info("Back();");
    // Comes before the busy check, so the overlay can be taken away even while loading.
    if (HasProfileOverlay()) return Scenes().Unload(SceneNames::Profile);
    if (navigation->isLoading || navigation->isShowingMainDialog) return;

    if (!navigation->dialogStack.empty()) {
        if (const auto dialog = Pop(navigation->dialogStack)) dialog->SetActive(false);
        return;
    }
    while (!navigation->sceneStack.empty()) {
        // Entries equal to the active scene are skipped: with MainMenu, Shop, Shop stacked and
        // Shop active, MainMenu is loaded. The load bypasses LoadAndRemember; pushing the scene
        // being left would make Back swing between two scenes.
        if (const auto previous = Pop(navigation->sceneStack); previous != GetActiveScene()) {
            Scenes().LoadAsync(previous);
            return;
        }
    }
    // Every lobby scene lies over the main menu, also one reached with nothing behind it (from the loading screen):
    // the exit question is the main menu's, and nobody elsewhere would answer it.
    if (const auto active = GetActiveScene(); active != SceneNames::MainMenu && IsWayBack(active)) {
        Scenes().LoadAsync(SceneNames::MainMenu);
        return;
    }
    // Reached from the main menu, or from a match or the loading screen, once both stacks have
    // nothing to offer.
    navigation->exitRequested();
}

void CustomSceneManager::CloseDialog(Ref<Node> dialog) {
    // A null Ref can match the entries of destroyed dialogs, hence the second test before hiding.
    if (std::erase(navigation->dialogStack, dialog) > 0 && dialog) dialog->SetActive(false);
}

bool CustomSceneManager::IsLoading() {
    return navigation->isLoading;
}

void CustomSceneManager::SetLoading(bool isLoading) {
    // A plain flag, not a count: one false ends the busy state however many callers had set it.
    navigation->isLoading = isLoading;
}

void CustomSceneManager::CustomSceneStack(std::string_view name) {
    // Adds a step to the way back without opening anything, and without the IsWayBack filter.
    navigation->sceneStack.emplace_back(name);
}

void CustomSceneManager::PopScene() {
    if (!navigation->sceneStack.empty()) navigation->sceneStack.pop_back();
}

void CustomSceneManager::ClearStack() {
    navigation->sceneStack.clear();
    // Off the stack a dialog can no longer be closed, and one that outlives the scene, such as the VIP dialog, would
    // stay on top for good. The main dialog has its own way down.
    for (const Ref<Node>& dialog : std::exchange(navigation->dialogStack, {})) {
        // The stack is already empty here, so a dialog that calls CloseDialog while being hidden
        // does not disturb this loop.
        if (dialog && dialog != navigation->mainDialog) dialog->SetActive(false);
    }
}

void CustomSceneManager::Flush() {
    // An open main dialog still blocks Back through its own flag, which stays set.
    navigation->isLoading = false;
    ClearStack();
}

Event<>& CustomSceneManager::ExitRequested() {
    return navigation->exitRequested;
}

Event<const std::string&>& CustomSceneManager::ActiveSceneReopened() {
    return navigation->activeSceneReopened;
}

}  // namespace korvel
