// The store of the announcement and the competition.
#pragma once

#include <string_view>

#include "core/data/announcement_data.h"
#include "core/data/data_store.h"
#include "realtime/data_object.h"

namespace korvel {

namespace OthersDataFileName {

inline constexpr std::string_view Announcement = "Announcement.dat";
inline constexpr std::string_view Competition = "Competition.dat";
// A bare std::string: the JSON of the top players.
inline constexpr std::string_view CompetitionList = "CompetitionList.dat";

}  // namespace OthersDataFileName

struct OthersDataManager : CacheStore<kOtherStore> {
    // When it cannot be shown, an empty record replaces the last login's.
    static void SaveAnnouncementData(const realtime::DataObject& announcement, bool canAnnouncementBeShown);
};

}  // namespace korvel
