// What the account screens have in common: waiting for an operation, and the dialog of a failed sign-in.
#pragma once

#include <optional>
#include <string_view>

#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/util/platform_detector.h"
#include "core/util/request_object.h"
#include "net/account/account_manager.h"
#include "platform/files.h"
#include "platform/log.h"

namespace korvel {

template <class T>
struct Outcome {
    std::optional<T> result;  // None after an error, which has been logged.
    bool timedOut = false;
};

template <class T>
Task<Outcome<T>> BehindOverlay(Task<T> operation) {
    // The overlay outlives the scene, so it must also go when the task ends with the scene.
    const struct Cover {
        Cover() { WaitingPanel::DisplayWaitingDialog(true); }
        ~Cover() { WaitingPanel::DisplayWaitingDialog(false); }
    } cover;
    try {
        co_return {.result = co_await operation};
    } catch (const std::exception& error) {
        LogAccountWarning(error.what());
        // An account that this device cannot keep would be lost at the next start.
        if (dynamic_cast<const platform::FileError*>(&error)) {
            ToastHelper::ShowLocalizedToast("toast_storage_full_string_value", true);
        }
        co_return {.timedOut = dynamic_cast<const TimeoutError*>(&error) != nullptr};
    }
}

// The presenter of a screen whose buttons start account operations.
class AccountFlows : public Component {
public:
    // An earlier flow can only still be waiting for a reply that was lost with the connection. Left running, it would
    // take the new flow's reply as well.
    void Begin(Task<> flow);

protected:
    // As Begin, for a flow that no tap started.
    void BeginUnasked(Task<> flow);
    void Abandon() { _flow.Stop(); }

private:
    TaskHandle _flow;
};

class AccountView : public Component {
public:
    void DisplayLoginFailedDialog();
    void DisplayTimeoutError();

protected:
    // Loads a dialog of this folder, over the whole scene. Its button "close" closes it, and closing destroys it.
    Ref<Node> OpenDialog(std::string_view qmlName);
};

}  // namespace korvel
