// What the game knows of the device it runs on.
#pragma once

#include <chrono>
#include <string>

namespace korvel::platform {

enum class Os { Android, IOS };

struct TimeZone {
    std::chrono::seconds baseUtcOffset{};
    std::string daylightName = "UTC";
    std::string displayName = "(UTC) UTC";
    std::string id = "UTC";
    std::string standardName = "UTC";
    bool observesDaylightSaving = false;
};

// How far the zone's clocks stand from UTC at that moment: its base offset, plus summer time where it is kept.
std::chrono::seconds UtcOffsetAt(const TimeZone& zone, std::chrono::sys_seconds at);

struct Device {
    Os platform = Os::Android;
    std::string id{};
    TimeZone timeZone{};
    std::string dataFolder{};
    float topInset = 0;        // the units of layout that a status bar covers
    int androidApiLevel = 33;  // the system's version of the phone's API; a desktop answers as a recent phone
};

// Creates the folder. Each data folder is a device of its own, whose id is made once and kept there.
Device DesktopDevice(const std::string& dataFolder);

// The user's folder for this application's data.
std::string DefaultDataFolder();

}  // namespace korvel::platform
