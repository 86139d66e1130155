// The panel that covers the league scene while a match is sought, and counts down to the table once one is found.
#pragma once

#include <array>

#include "core/match/leagues_container.h"
#include "engine/widgets.h"

namespace korvel {

class FindMatchManagr final : public Controller<FindMatchManagr> {
public:
    // Sends the request two seconds later, and again after each reconnection. The search has no time-out.
    void ShowMatchMackingPanel(LeaguePtr league);
    // Call it once the table's seat records are stored.
    void OpenLevelScene();
    void StopFindMatch();
    // The search has found nothing for so long that the player may give it up.
    bool IsOverdue() const;

private:
    void Search(LeaguePtr league);
    void EndSearch();
    Task<> ShuffleSeats();
    Task<> OpeningSequence();

    std::array<Ref<Node>, 3> _otherSeats{Find("partner"), Find("opponent1"), Find("opponent2")};
    Ref<Node> _versus = Find("versus");
    Text _countdown = Find("countdown");
    TaskHandle _opening;
    Seconds _searchStart{};
};

}  // namespace korvel
