// The application's pause and focus notices, for services that are not components.
#pragma once

#include "engine/component.h"

namespace korvel {

class IApplicationPauseEvent : public Component {
public:
    void RaisePausedEvent(bool pauseStatus) const { Paused(pauseStatus); }

    Event<bool> Paused;
};

class ApplicationPauseEvent final : public IApplicationPauseEvent {
    void OnApplicationPause(bool paused) override { RaisePausedEvent(paused); }
};

// Passes the focus on as it is: `Paused(true)` means that the application has gained it.
class ApplicationFocusEvent final : public IApplicationPauseEvent {
    void OnApplicationFocus(bool focused) override { RaisePausedEvent(focused); }
};

}  // namespace korvel
