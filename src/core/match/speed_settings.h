// One of the speeds at which a table can be played, as the login lists them. A table brings its own time-outs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "realtime/data_object.h"

namespace korvel {

struct SpeedSettings {
    std::string SpeedMode;  // The key by which tables name the mode.
    bool IsActive = false;
    int SortId = 0;
    bool IsDefault = false;
    std::string name_fa;
    std::string name_en;
    int TurnTimeOutDuration = 0;  // These four are in seconds.
    int HakemCardBackingTimeoutDuration = 0;
    int NewScoreTimeoutDuration = 0;
    int TarvoTimeOutDuration = 0;
    int Icon = 0;

    // The modes of "GamePlaySpeedSettings" by SortId; none when the login has no such object.
    static std::vector<std::shared_ptr<const SpeedSettings>> FromDataObject(const realtime::DataObject& data);

    std::string GetLocalizeName() const;
};

}  // namespace korvel
