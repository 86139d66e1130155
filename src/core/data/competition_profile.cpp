/*
 * Decides whether the cached list of top players must be fetched again. A request flag, an ended
 * flag and the time of the last list are shared by all profiles, while the end time and the
 * intervals belong to each record. SetIsEnded writes both the shared flag and the record's own:
 * the shared one blocks later requests, the record's own steers the check.
 */
#include "core/data/competition_profile.h"

#include <algorithm>
#include <cmath>

#include "core/statics.h"
#include "engine/application.h"

namespace korvel {
namespace {

struct ListState {
    bool updatePlayers = false;
    bool isEndedStatic = false;
    std::int64_t lastTime = 0;
};

PerRun<ListState> list;

// The stored list is final only if it belongs to this very competition and was marked as taken at
// its end; a list of an earlier competition does not count.
bool IsFinalListCached(int competitionId) {
    constexpr std::string_view kCachedId = "PlayersDataCompetitionID";
    return Prefs().HasKey(kCachedId) && Prefs().GetInt(kCachedId) == competitionId &&
           Prefs().GetInt("CompetitionEnd") == 1;
}

// Towards zero. In floating point, as a stored time may be anything.
double WholeMinutes(std::int64_t from, std::int64_t to) {
    return std::trunc((static_cast<double>(to) - static_cast<double>(from)) / 60'000);
}

}  // namespace

void CompetitionProfile::SetUpdatePlayers(bool updatePlayers) {
    if (!list->isEndedStatic) list->updatePlayers = updatePlayers;
}

void CompetitionProfile::SetLastTime(std::int64_t lastTime) {
    list->lastTime = lastTime;
}

void CompetitionProfile::SetIsEnded(bool ended) {
    isEnded = list->isEndedStatic = ended;
}

bool CompetitionProfile::CheckForUpdatePlayers() const {
    if (list->updatePlayers) return true;
    // After the end the age of the list no longer matters: one final list is enough for good.
    if (isEnded) return !IsFinalListCached(competitionId);
    if (tillEndUpdate == 0) return true;

    const std::int64_t now = Statics->CountdownUnixTimeMilliSeconds();
    const double minutesLeft = WholeMinutes(now, endTime);
    // With tillEndUpdate 10, a time of 10 min 59 s left truncates to 10 and asks for a list. The
    // bound of 60 keeps this window under an hour on both sides of the end, so at 75 minutes past
    // it (-75) the age below decides.
    if (std::abs(minutesLeft) < 60 && minutesLeft <= tillEndUpdate) return true;
    // An hour is the longest that a list stays fresh.
    return WholeMinutes(list->lastTime, now) >= std::min(updateInterval, 60);
}

}  // namespace korvel
