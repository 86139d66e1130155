// The overlay that covers the screen while a request is pending. It also blocks the back action, so it gives up on an
// answer that takes a minute.
#pragma once

#include "engine/component.h"
#include "engine/task.h"

namespace korvel {

class WaitingPanel final : public Persistent<WaitingPanel> {
public:
    static void DisplayWaitingDialog(bool display);
    static bool IsDisplayed();

private:
    void Show(bool display);

    Ref<Node> waitingPanelObj = Find("waitingPanel");
    TaskHandle _givingUp;
};

}  // namespace korvel
