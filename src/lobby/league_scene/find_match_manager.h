// The panel that covers the league scene while a match is sought, and counts down to the table once one is found.
#pragma once

#include <array>

#include "engine/widgets.h"
#include "lobby/leagues/leagues_container.h"

namespace korvel {

class FindMatchManagr final : public Controller<FindMatchManagr> {
public:
    // Sends the request two seconds later, and again after each reconnection. Only the server ends the search: there is
    // no cancel and no time-out.
    void ShowMatchMackingPanel(LeaguePtr league);
    // Call it once the table's seat records are stored.
    void OpenLevelScene();
    void StopFindMatch();

private:
    void Search(LeaguePtr league);
    void EndSearch();
    Task<> ShuffleSeats();
    Task<> OpeningSequence();

    std::array<Ref<Node>, 3> _otherSeats{Find("partner"), Find("opponent1"), Find("opponent2")};
    Ref<Node> _versus = Find("versus");
    Text _countdown = Find("countdown");
    TaskHandle _opening;
};

}  // namespace korvel
