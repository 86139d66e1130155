// The leagues of the last login. They never change, and outlive a new login for whoever still holds one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/match/league_config.h"
#include "realtime/data_object.h"

namespace korvel {

struct LeagueItem {
    static constexpr int BEGINNER = 1;
    static constexpr int FRIENDS = 4;
    static constexpr int PRACTICAL = 5;
    static constexpr int ONBOARDING = 6;

    int ID = 0;
    std::string Name;   // For analytics; players see config.GetLocalizeName().
    int Enterance = 0;  // The fee in coins.
    int Prize = 0;
    int VipPrize = 0;
    int ScoreWin = 0;
    int ScoreLose = 0;
    int XpWin = 0;
    int XpLose = 0;
    int LimitMatchCount = 0;  // Matches to play before it unlocks.
    LeagueConfig config;

    static LeagueItem fromDataObject(const realtime::DataObject& data);

    bool operator==(const LeagueItem& other) const { return ID == other.ID; }
};

using LeaguePtr = std::shared_ptr<const LeagueItem>;

// `league == LeagueItem::PRACTICAL`, false for no league.
inline bool operator==(const LeaguePtr& league, std::same_as<int> auto id) {
    return league && league->ID == id;
}

namespace LeaguesContainer {

// Replaces all leagues. One that cannot be read, or repeats an id, is left out.
void InitializeContainer(const realtime::DataArray& leaguesData);

// Null for an unknown id, and any of the fixed ids may be one.
LeaguePtr GetLeagueByID(int id);
// In the order of the league list.
std::vector<LeaguePtr> GetCompetitiveLeagues();
std::vector<ImageRequestData> GetAllPreloadRequests();

}  // namespace LeaguesContainer
}  // namespace korvel
