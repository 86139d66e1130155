/*
 * Shows or hides one shared overlay, made on the first request to show it, and tells the scene
 * manager of each change.
 */
#include "core/shell/waiting_panel.h"

#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "engine/scenes.h"

namespace korvel {

// Longer than any wait that has a time-out of its own.
constexpr Seconds kLongestWait = 1min;

void WaitingPanel::DisplayWaitingDialog(bool display) {
    if (display && !Instance()) Scenes().SpawnKept("core/shell/WaitingPanel.qml")->Attach<WaitingPanel>();
    if (Instance()) Instance()->Show(display);
    CustomSceneManager::SetLoading(display);
}

void WaitingPanel::Show(bool display) {
    waitingPanelObj->SetActive(display);
    // A second show restarts the minute instead of adding a timer, and a hide leaves none behind
    // to close a later wait.
    _givingUp.Stop();
    if (!display) return;
    _givingUp = RunAfter(kLongestWait, [] {
        ToastHelper::ShowLocalizedToast("toast_connection_error_string_value");
        DisplayWaitingDialog(false);
    });
}

bool WaitingPanel::IsDisplayed() {
    return Instance() && Instance()->waitingPanelObj->IsActive();
}

}  // namespace korvel
