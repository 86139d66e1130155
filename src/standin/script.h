// What a test can make the server do wrong, or differently.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "realtime/data_object.h"
#include "standin/accounts.h"
#include "standin/timers.h"

namespace korvel::standin {

enum class Direction { ToClient, ToServer };

// An extension request or reply, as its sender gave it.
struct Message {
    Direction direction = Direction::ToClient;
    // 0 in the coordinator zone.
    PlayerId player = 0;
    std::string command;
    realtime::DataObject params;
};

// `{.command = "playCard", .copies = 0}` drops the next one, `.copies = 2` repeats it, `.delay = 3s` holds it back.
struct Fault {
    std::string command;
    Direction direction = Direction::ToClient;
    // Narrows it to some messages of that command.
    std::function<bool(const Message&)> when;
    // How many messages it strikes.
    int times = 1;
    int copies = 1;
    Seconds delay{};
};

struct Ban {
    std::string reasonFa;
    std::string reasonEn;
    // Unix seconds; 0 is for ever.
    std::int64_t until = 0;
};

enum class VersionStatus { SoftUpdate = -1, HardUpdate = -2, Current = -3, Maintenance = -4, Full = -5 };

struct Script {
    VersionStatus versionStatus = VersionStatus::Current;
    // "Native" or "NonNative".
    std::string region = "Native";
    int maxAccountsPerDevice = 3;
    std::map<PlayerId, Ban> bans;
    std::vector<Fault> faults;
    // Hears every message, before any fault strikes it.
    std::function<void(const Message&)> observer;
};

}  // namespace korvel::standin
