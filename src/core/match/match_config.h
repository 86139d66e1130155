// The rules of one table. Statics->LastLoadedMatchConfig holds those of the table being played or watched.
#pragma once

#include <memory>
#include <string>

#include "core/game_modes.h"
#include "core/match/leagues_container.h"
#include "realtime/data_object.h"

namespace korvel {

struct MatchConfig {
    LeaguePtr league;  // May be null.
    bool isZerovadiMode = false;
    bool isTableSilent = false;
    std::string speedMode;
    int targetScore = 0;
    int entranceFee = 0;
    GameCoreMode gameCoreMode = GameCoreMode::Standard;
    ShuffleMode shuffleMode = ShuffleMode::Normal;

    bool isFriendMatch() const { return league == LeagueItem::FRIENDS; }

    // The league's own rules.
    static MatchConfig OfLeague(const LeaguePtr& league, bool isZerovadiMode);
    // From "match_config". A competitive league keeps its own rules; any other table takes them from the object.
    // Throws realtime::DataError for an unknown league or mode.
    static std::shared_ptr<const MatchConfig> FromDataObject(const realtime::DataObject& data);
};

}  // namespace korvel
