/*
 * Keeps one queue per league and hands each group to _found when its last seat fills or three
 * seconds after its first entrant, whichever is sooner. Admit checks the coins twice, on searching
 * and on closing. The practice and onboarding leagues skip the queue.
 */
#include "standin/match/matchmaker.h"

#include <algorithm>
#include <utility>

#include "standin/match/cards.h"

namespace korvel::standin {
namespace {

constexpr Seconds kGatheringTime = 3s;

}  // namespace

void Matchmaker::Search(int leagueId, Entrant entrant) {
    for (const auto& [id, queue] : _queues) {
        if (std::ranges::count(queue.entrants, entrant.player, &Entrant::player) > 0) return;
    }
    const League* league = _server.GetCatalogue().FindLeague(leagueId);
    if (!Admit(league, entrant.player)) return;

    // Practice is against bots, and nobody should wait while another reads the tutorial.
    if (leagueId == kPracticeLeague || leagueId == kOnboardingLeague) return _found(*league, {entrant});

    Queue& queue = _queues[leagueId];
    if (queue.entrants.empty()) queue.closing = _server.After(kGatheringTime, [=, this] { Close(*league); });
    queue.entrants.push_back(entrant);
    if (queue.entrants.size() == kSeats) Close(*league);
}

void Matchmaker::Withdraw(PlayerId player) {
    for (auto& [id, queue] : _queues) {
        // The timer runs on; if nobody is left when it fires, Close reports no group.
        std::erase_if(queue.entrants, [=](const Entrant& entrant) { return entrant.player == player; });
    }
}

bool Matchmaker::Admit(const League* league, PlayerId player) {
    // The null test comes first, so an unknown league is refused like one the player cannot pay
    // for.
    if (league && league->id != kFriendsLeague && _server.GetAccounts().At(player).coin >= league->entry) return true;
    _server.Send(player, "findMatchError");
    return false;
}

void Matchmaker::Close(const League& league) {
    // The queue is emptied before _found runs, so a search made from there starts a new one.
    std::vector<Entrant> entrants = std::exchange(_queues[league.id], {}).entrants;
    // The coins may have been spent while waiting.
    std::erase_if(entrants, [&](const Entrant& entrant) { return !Admit(&league, entrant.player); });
    if (!entrants.empty()) _found(league, entrants);
}

}  // namespace korvel::standin
