// What a profile shows, as the server sends it, and the rules that read it; free of widgets.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/record.h"

namespace korvel {

// Where another player's profile is opened from; each place but undefined has a switch of the server's.
enum class PublicProfileLocation {
    undefined = 0,
    BuddyList = 1,
    Leaderboard = 2,
    FriendGames_ChatList = 3,
    OnlineGames_ChatList = 4,
    FriendGames_Lobby = 5,
};

// The all-default value stands for the own profile.
struct UserProfileGeneralData {
    int id = 0;
    std::string name;
    int level = 0;
    int avatar = 0;
    int coin = 0;
    int ticket = 0;
    bool vip = false;

    bool operator==(const UserProfileGeneralData&) const = default;
    KORVEL_FIELDS(id, name, level, avatar, coin, ticket, vip)
};

struct GameStatisticData {
    int totalCount = 0;
    int winCount = 0;
    int lossCount = 0;

    bool operator==(const GameStatisticData&) const = default;
    KORVEL_FIELDS(totalCount, winCount, lossCount)
};

// Four counters of the server's, shown as they come.
struct GeneralStatisticsData {
    int giveKorvelCount = 0;
    int lossKorvelCount = 0;
    int breakingCount = 0;
    int hakemHandCount = 0;

    KORVEL_FIELDS(giveKorvelCount, lossKorvelCount, breakingCount, hakemHandCount)
};

struct UserProfileDataRequest {
    int playerId = 0;
    int clientVersion = 0;

    KORVEL_FIELDS(playerId, clientVersion)
};

struct UserProfileDataRespond {
    bool isValidData = false;
    bool isAllowToShow = false;
    UserProfileGeneralData userGeneralData;
    GameStatisticData gameTotalStatisticData;
    GeneralStatisticsData generalStatisticsData;
    std::map<int, GameStatisticData> leaguesStatisticData;

    KORVEL_FIELDS(isValidData, isAllowToShow, userGeneralData, gameTotalStatisticData, generalStatisticsData,
                  leaguesStatisticData)
};

namespace profile_rules {

// Whether the place lets a profile open; undefined always does.
bool IsAllowedFrom(PublicProfileLocation location);

// Another player's profile needs an id other than the own, a level and a name; anything else is the own one.
bool IsPlayerLocal(const UserProfileGeneralData& target, int ownId);

// The reply's player, taken into the one on show. The reply's id counts only when it names a player, so that a reply
// without one never turns another player's profile into the own. The name, level, avatar and VIP mark come only with
// a whole description.
void TakeIn(UserProfileGeneralData& target, const UserProfileGeneralData& reply);

// What a reply stands in for when none comes: no statistics, and the player as the caller described them.
UserProfileDataRespond NoStatistics(const UserProfileGeneralData& target);

struct LeagueRow {
    int leagueId = 0;
    GameStatisticData games;
    int background = 0;  // 0 or 1, alternating over the rows that are made

    bool operator==(const LeagueRow&) const = default;
};

// By the leagues' order, ascending, and the reply's order among equals. `orderOf` gives none for a league that the
// table does not know, and `isShown` judges its icon; neither gets a row, nor takes a background.
std::vector<LeagueRow> LeagueRows(const std::map<int, GameStatisticData>& leagues,
                                  const std::function<std::optional<int>(int)>& orderOf,
                                  const std::function<bool(int)>& isShown);

}  // namespace profile_rules
}  // namespace korvel
