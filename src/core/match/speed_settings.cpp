/*
 * Turns the server's list of speed modes into shared read-only rows, sorted for display, and gives
 * a mode's name in the player's language. Each row passes through ReadMode before the sort.
 */
#include "core/match/speed_settings.h"

#include <algorithm>

#include "core/data/rows.h"
#include "core/localization/localize.h"

namespace korvel {
namespace {

std::shared_ptr<const SpeedSettings> ReadMode(const realtime::DataObject& mode) {
    return std::make_shared<const SpeedSettings>(SpeedSettings{
        .SpeedMode = mode.GetString("speedMode"),
        .IsActive = mode.GetBool("isActive"),
        .SortId = mode.GetInt("sortId"),
        .IsDefault = mode.GetBool("isDefault"),
        .name_fa = mode.GetString("name_fa"),
        .name_en = mode.GetString("name_en"),
        .TurnTimeOutDuration = mode.GetInt("turnTimeOutDuration"),
        .HakemCardBackingTimeoutDuration = mode.GetInt("hakemCardBackingTimeoutDuration"),
        .NewScoreTimeoutDuration = mode.GetInt("newScoreTimeoutDuration"),
        .TarvoTimeOutDuration = mode.GetInt("tarvoTimeOutDuration"),
        .Icon = mode.GetInt("icon"),
    });
}

}  // namespace

std::vector<std::shared_ptr<const SpeedSettings>> SpeedSettings::FromDataObject(const realtime::DataObject& data) {
    auto modes = ReadRows(data.GetArray("settings"), ReadMode);
    // Stable, so modes with the same SortId keep the order in which the server sent them: SortIds
    // 2, 1, 2 come out as 1, the first 2, the second 2.
    std::ranges::stable_sort(modes, {}, &SpeedSettings::SortId);
    return modes;
}

std::string SpeedSettings::GetLocalizeName() const {
    return ByLocale(name_fa, name_en);
}

}  // namespace korvel
