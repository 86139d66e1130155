// The connection settings. They come from assets/settings/, and the login rewrites the addresses as it learns them.
#pragma once

#include <string>

#include "engine/per_run.h"
#include "platform/record.h"

namespace korvel {

KORVEL_NAMED_ENUM(ServerType, ProductionServer, DevelopmentServer, LocalServer)

struct ServerConfig {
    int clientVersion = 0;

    // The coordinator that the lookup found.
    std::string serverIp;
    int serverPort = 9960;
    // The same at first. In production they come to hold the game server that the coordinator chose.
    std::string coordinatorIp;
    int coordinatorPort = 0;
    std::string coordinatorPass;
    // Shared with the chat server: the envelope's key and the key that scrambles names and texts, 32 printable ASCII
    // characters each.
    std::string chatEnvelopeKey, chatScrambleKey;

    std::string coordinatorZone, gameZone;
    std::string testServerIp;
    int testPort = 0;  // Also counts as a second port of the coordinator's host.
    std::string testCoordinatorZone, testGameZone;
    std::string localCoordinatorZone, localGameZone;

    static inline PerRun<ServerConfig> instance;
    static int ClientVersion() { return instance->clientVersion; }

    KORVEL_FIELDS(clientVersion, serverIp, serverPort, coordinatorIp, coordinatorPort, coordinatorPass, chatEnvelopeKey,
                  chatScrambleKey, coordinatorZone, gameZone, testServerIp, testPort, testCoordinatorZone, testGameZone,
                  localCoordinatorZone, localGameZone)
};

// "Version: 1.0.0 - 100": the application's version and the number that the server knows it by.
std::string VersionLine();

}  // namespace korvel
