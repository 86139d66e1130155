// The dialog that ends a match (EndDialog.qml), on the live and on the watched table.
#pragma once

#include <array>

#include "core/match/seats.h"
#include "engine/widgets.h"

namespace korvel {

// Pairs begin with the team of seats 0 and 2, from whose side the match is won or lost.
struct MatchSummary {
    TableSeats seats;
    std::array<bool, kSeatCount> bots{};  // Shown as bots, as their seats show them.
    std::array<std::string, 2> cupScores{"-", "-"};
    int coins = 0;
    bool playsPrizeSound = false;
    bool isWatched = false;  // Neither team is the player's.
};

class EndGameDialog : public Component {
public:
    void Show(const MatchSummary& summary, bool won, std::array<int, 2> totals);
    void ShowTotals(std::array<int, 2> totals);

    const Button scoresButton = Find("showScores");
    const Button mainMenuButton = Find("mainMenu");

private:
    void Celebrate();
    Task<> PresentPrize(Ref<Node> coins, bool withSound);
};

}  // namespace korvel
