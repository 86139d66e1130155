#include "table/live/left_match.h"

#include <algorithm>

#include "core/data/player_profile.h"
#include "core/match/leagues_container.h"
#include "core/ui/user_xp_bar.h"
#include "core/util/saturating.h"

namespace korvel {

void BookLeftMatch(PlayerProfile& profile, const LeagueItem& league) {
    for (int* score : {&profile.score, &profile.dailyScore, &profile.weeklyScore}) {
        *score = std::max(0, SubSat(*score, league.ScoreLose));
    }
    profile.xp = AddSat(profile.xp, std::max(0, league.XpLose));
    // Each level needs more than the last; a level that needs nothing would never end.
    for (int need = UserXPBar::GetMaxXp(profile.level); need > 0 && profile.xp >= need;
         need = UserXPBar::GetMaxXp(profile.level)) {
        profile.xp -= need;
        profile.level = AddSat(profile.level, 1);
    }
}

}  // namespace korvel
