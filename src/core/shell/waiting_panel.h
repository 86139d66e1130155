// The overlay that covers the screen while a request is pending. It also blocks the back action.
#pragma once

#include "engine/component.h"

namespace korvel {

class WaitingPanel final : public Controller<WaitingPanel> {
public:
    static void DisplayWaitingDialog(bool display);
    static bool IsDisplayed();

private:
    Ref<Node> waitingPanelObj = Find("waitingPanel");
};

}  // namespace korvel
