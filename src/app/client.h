// The whole client: the engine with the game's scenes and services. It is the same in a window and in a test.
#pragma once

#include <string>

#include "engine/engine.h"
#include "platform/ad_networks.h"
#include "platform/local_files.h"
#include "platform/transport.h"

namespace korvel {

struct ClientSetup {
    EngineSetup engine;
    platform::Transport& transport;
    std::string settingsJson;  // laid over the shipped settings; may be empty
    // The chat socket's, when it differs (socket_io::kResource in text frames).
    platform::Transport* chatTransport = nullptr;
    // The rewarded-video networks; without them, test networks that answer from threads of their own.
    platform::TestAdNetworks* adNetworks = nullptr;
};

class Client {
public:
    // Throws, with one line for the user, when the settings are not valid.
    explicit Client(ClientSetup setup);

    Engine& GetEngine() { return _engine; }

private:
    Engine _engine;
    // What the player would miss and the disk had no room for: they are told once in the run, in the words of the
    // first screen's failure, and not at each of the saves that follow.
    platform::NoRoomWatch _noRoom;
};

}  // namespace korvel
