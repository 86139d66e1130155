#include "core/shell/waiting_panel.h"

#include "core/shell/custom_scene_manager.h"
#include "engine/scenes.h"

namespace korvel {

void WaitingPanel::DisplayWaitingDialog(bool display) {
    if (display && !Instance()) Scenes().SpawnKept("core/shell/WaitingPanel.qml")->Attach<WaitingPanel>();
    if (Instance()) Instance()->waitingPanelObj->SetActive(display);
    CustomSceneManager::SetLoading(display);
}

bool WaitingPanel::IsDisplayed() {
    return Instance() && Instance()->waitingPanelObj->IsActive();
}

}  // namespace korvel
