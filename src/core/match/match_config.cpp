/*
 * Builds the rules of a match either from its league's config or from the server's data.
 * FromDataObject finds the league and makes that choice. An unknown league or mode name raises a
 * DataError, so no partly filled config is returned.
 */
#include "core/match/match_config.h"

#include <fmt/core.h>

namespace korvel {
namespace {

template <class Mode>
Mode ReadMode(const realtime::DataObject& data, std::string_view key) {
    const auto mode = platform::ParseEnum<Mode>(data.GetString(key));
    // Falling back to a default mode would let the client play by other rules than the data name.
    if (!mode) throw realtime::DataError(fmt::format("Unknown {} \"{}\"", key, data.GetString(key)));
    return *mode;
}

// isZerovadiMode is not read here and keeps its default.
MatchConfig ReadRules(const LeaguePtr& league, const realtime::DataObject& data) {
    return {
        .league = league,
        .isTableSilent = data.GetBool("isTableSilent"),
        .speedMode = data.GetString("speedMode"),
        .targetScore = data.GetInt("targetScore"),
        .entranceFee = data.GetInt("entranceFee"),
        .gameCoreMode = ReadMode<GameCoreMode>(data, "gameCoreMode"),
        .shuffleMode = ReadMode<ShuffleMode>(data, "shuffleMode"),
    };
}

}  // namespace

// Dereferences the league at once, so it must not be null. FromDataObject checks this before
// calling.
MatchConfig MatchConfig::OfLeague(const LeaguePtr& league, bool isZerovadiMode) {
    const LeagueConfig& config = league->config;
    return {
        .league = league,
        .isZerovadiMode = isZerovadiMode,
        .isTableSilent = config.IsSilent,
        .speedMode = config.SpeedMode,
        .targetScore = config.TargetScore,
        .entranceFee = league->Enterance,
        .gameCoreMode = config.GameMode,
        .shuffleMode = config.ShuffleMode,
    };
}

std::shared_ptr<const MatchConfig> MatchConfig::FromDataObject(const realtime::DataObject& data) {
    const LeaguePtr league = LeaguesContainer::GetLeagueByID(data.GetInt("leagueId"));
    if (!league) throw realtime::DataError(fmt::format("Unknown league {}", data.GetInt("leagueId")));
    // Only the chosen branch reads its keys. For a competitive league with a target score of 165,
    // a "targetScore" of 105 in the data is ignored, and the rule keys may be absent.
    return std::make_shared<const MatchConfig>(
        league->config.IsCompetitive ? OfLeague(league, data.GetBool("isZerovadiMode")) : ReadRules(league, data));
}

}  // namespace korvel
