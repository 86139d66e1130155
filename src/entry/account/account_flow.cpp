/*
 * Runs the flows of an account screen one at a time, and opens the dialogs and messages that they
 * lead to. Starting a flow first stops the one held in the presenter's single handle. A dialog is
 * spawned under the scene root, gets the component that serves its close button, and is then
 * opened as the top dialog.
 */
#include "entry/account/account_flow.h"

#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "engine/widgets.h"

namespace korvel {
namespace {

class PassingDialog final : public Component {
    void Awake() override {
        Button(Find("close")).OnClick(*this, [this] {
            BaseSoundManager::PlaySimpleClickSound();
            CustomSceneManager::CloseDialog(&node());
        });
    }

    // Destroys the dialog whenever it is disabled, whichever way it was closed, so each opening
    // spawns a new one.
    void OnDisable() override { node().Destroy(); }
};

}  // namespace

void AccountFlows::Begin(Task<> flow) {
    BaseSoundManager::PlaySimpleClickSound();
    BeginUnasked(std::move(flow));
}

void AccountFlows::BeginUnasked(Task<> flow) {
    Abandon();
    _flow = Run(std::move(flow));
}

Ref<Node> AccountView::OpenDialog(std::string_view qmlName) {
    constexpr float kAboveOtherDialogs = -1000;
    const auto dialog = node().SceneRoot()->Spawn(fmt::format("entry/account/{}.qml", qmlName));
    dialog->SetDepth(kAboveOtherDialogs);
    dialog->Attach<PassingDialog>();
    CustomSceneManager::OpenDialog(dialog);
    return dialog;
}

void AccountView::DisplayTimeoutError() {
    ToastHelper::ShowLocalizedToast("toast_connection_error_string_value");
}

void AccountView::DisplayLoginFailedDialog() {
    const Text loginFailedDialogMassage = OpenDialog("LoginFailedDialog")->Find("message");
    loginFailedDialogMassage.SetLocalized("account", "sign_in_failed",
                                          {IsAndroid() ? "Google Play Games" : "Game Center"});
}

}  // namespace korvel
