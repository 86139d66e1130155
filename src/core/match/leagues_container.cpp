/*
 * Holds the leagues of the last login and serves lookups, the sorted list and the picture requests
 * from them. InitializeContainer refills the list first and requests the pictures afterwards. The
 * leagues are shared and constant, so callers can keep one without copying it.
 */
#include "core/match/leagues_container.h"

#include <algorithm>
#include <iterator>

#include "core/images/remote_sprite_provider.h"
#include "engine/per_run.h"
#include "platform/log.h"

namespace korvel {
namespace {

// In the server's order, which settles ties in the list.
PerRun<std::vector<LeaguePtr>> LeaguesByID;

}  // namespace

LeagueItem LeagueItem::fromDataObject(const realtime::DataObject& data) {
    return {
        .ID = data.GetInt("id"),
        .Name = data.GetString("name"),
        .Enterance = data.GetInt("entry"),
        .Prize = data.GetInt("prize"),
        .VipPrize = data.GetInt("vipPrize"),
        .ScoreWin = data.GetInt("scoreWin"),
        .ScoreLose = data.GetInt("scoreLose"),
        .XpWin = data.GetInt("xpWin"),
        .XpLose = data.GetInt("xpLose"),
        .LimitMatchCount = data.GetInt("limitMatchCount"),
        .config = LeagueConfig::fromJson(data.GetString("config")),
    };
}

void LeaguesContainer::InitializeContainer(const realtime::DataArray& leaguesData) {
    // Emptied first, so the check for repeated ids compares only leagues of this login.
    LeaguesByID->clear();
    for (const realtime::Value& element : leaguesData) {
        // Caught inside the loop, so a bad element costs only itself.
        try {
            auto league = std::make_shared<const LeagueItem>(LeagueItem::fromDataObject(element.AsObject()));
            // The first league with an id stays: ids 1, 2, 1 leave two leagues.
            if (!GetLeagueByID(league->ID)) LeaguesByID->push_back(std::move(league));
        } catch (const realtime::DataError& error) {
            Log::Warning("A league is left out: {}", error.what());
        }
    }
    // Must follow the loop, because the requests are gathered from the filled list.
    RemoteSpriteProvider::PreloadSprites(GetAllPreloadRequests());
}

LeaguePtr LeaguesContainer::GetLeagueByID(int id) {
    const auto found = std::ranges::find(*LeaguesByID, id, &LeagueItem::ID);
    return found == LeaguesByID->end() ? nullptr : *found;
}

std::vector<LeaguePtr> LeaguesContainer::GetCompetitiveLeagues() {
    // A copy of the pointers, so filtering and sorting leave the stored order alone.
    std::vector<LeaguePtr> listed = *LeaguesByID;
    std::erase_if(listed, [](const LeaguePtr& league) { return !league->config.IsCompetitive; });
    // Stable, so equal indexes keep the stored order: A, B, C with indexes 2, 1, 1 come out as B,
    // C, A.
    std::ranges::stable_sort(listed, {}, [](const LeaguePtr& league) { return league->config.OrderIndex; });
    return listed;
}

std::vector<ImageRequestData> LeaguesContainer::GetAllPreloadRequests() {
    std::vector<ImageRequestData> requests;
    // Only competitive leagues are covered. A remote picture of another league is not requested
    // here, and shows as empty unless it is already cached.
    for (const LeaguePtr& league : GetCompetitiveLeagues()) {
        std::ranges::move(league->config.GetPreloadRequests(), std::back_inserter(requests));
    }
    return requests;
}

}  // namespace korvel
