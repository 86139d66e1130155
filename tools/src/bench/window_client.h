// The client as the program `korvel` makes it, with a window of 540 × 960, desktop services, sockets and speakers.
#pragma once

#include <string>

#include "app/client.h"
#include "app/desktop.h"
#include "engine/audio.h"
#include "platform/files.h"

namespace korvel::bench {

struct WindowClient : Client {
    WindowClient(const std::string& folder, platform::Transport& transport)
        : Client({DesktopEngine(folder + "/client", {.width = 540, .height = 960}), transport,
                  platform::ReadFile(folder + "/settings.json")}) {
        Audio().SetOutput(OpenSpeakers());
    }
};

}  // namespace korvel::bench
