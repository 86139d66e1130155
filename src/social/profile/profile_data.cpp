/*
 * Decides whether a profile may open, whose it is, how a reply changes the player on show and
 * which league rows appear. The functions keep no state: only IsAllowedFrom looks outside its
 * arguments, at the switches in Statics, and only TakeIn changes one.
 */
#include "social/profile/profile_data.h"

#include <algorithm>

#include "core/statics.h"

namespace korvel::profile_rules {

bool IsAllowedFrom(PublicProfileLocation location) {
    const PublicProfileKillSwitchConfig& switches = Statics->PublicProfileKillSwitch;
    switch (location) {
        case PublicProfileLocation::BuddyList:
            return switches.BuddyList;
        case PublicProfileLocation::Leaderboard:
            return switches.Leaderboard;
        case PublicProfileLocation::FriendGames_ChatList:
            return switches.FriendGames_ChatList;
        case PublicProfileLocation::OnlineGames_ChatList:
            return switches.OnlineGames_ChatList;
        case PublicProfileLocation::FriendGames_Lobby:
            return switches.FriendGames_Lobby;
        case PublicProfileLocation::undefined:
            return true;
    }
    // Reached only by a number outside the enum, which opens nothing.
    return false;
}

bool IsPlayerLocal(const UserProfileGeneralData& target, int ownId) {
    // With the own id 7, a target with id 9, level 3 and a name is another player; the same target
    // with level 0 is taken for the own one.
    return !(target.id > 0 && target.id != ownId && target.level > 0 && !target.name.empty());
}

void TakeIn(UserProfileGeneralData& target, const UserProfileGeneralData& reply) {
    if (reply.id > 0) target.id = reply.id;
    // The wallet is taken from any reply, zeros included, unlike the description below.
    target.coin = reply.coin;
    target.ticket = reply.ticket;
    if (reply.level > 0 && reply.avatar > 0 && !reply.name.empty()) {
        target.name = reply.name;
        target.level = reply.level;
        target.avatar = reply.avatar;
        target.vip = reply.vip;
    }
}

UserProfileDataRespond NoStatistics(const UserProfileGeneralData& target) {
    // Being allowed but not valid, it still reaches TakeIn, while its zero counters are not to be
    // shown.
    return {.isValidData = false, .isAllowToShow = true, .userGeneralData = target};
}

std::vector<LeagueRow> LeagueRows(const std::map<int, GameStatisticData>& leagues,
                                  const std::function<std::optional<int>(int)>& orderOf,
                                  const std::function<bool(int)>& isShown) {
    struct Known {
        int order;
        std::size_t place;  // in the reply, which decides between equals
        int leagueId;
        GameStatisticData games;
    };
    std::vector<Known> known;
    for (const auto& [id, games] : leagues) {
        // A league without an order takes no place. The map runs by id, so among equal orders the
        // lower id comes first.
        if (const auto order = orderOf(id)) known.push_back({*order, known.size(), id, games});
    }
    std::ranges::sort(known, {}, [](const Known& league) { return std::pair(league.order, league.place); });
    std::vector<LeagueRow> rows;
    for (const Known& league : known) {
        if (!isShown(league.leagueId)) continue;
        // The count before the push gives the background: if leagues 5, 8 and 9 sort in that order
        // and 8 is hidden, 5 gets 0 and 9 gets 1.
        rows.push_back({league.leagueId, league.games, static_cast<int>(rows.size() % 2)});
    }
    return rows;
}

}  // namespace korvel::profile_rules
