// The list of leagues that a player can choose from.
#pragma once

#include <vector>

#include "core/match/leagues_container.h"
#include "core/ui/scrolling.h"
#include "engine/widgets.h"

namespace korvel {

class LeagueButton final : public Component {
public:
    explicit LeagueButton(LeaguePtr league) : leagueItem(std::move(league)) {}

    // Whether the league's picture is at hand. Nothing is downloaded for the list.
    static bool IsAccessible(const LeagueItem& league);

    // At once, or as soon as the picture has arrived. Until then it takes no press.
    void ShowButton() { Run(Reveal()); }

private:
    void Awake() override { LoadLeagueData(); }
    void LoadLeagueData();
    Task<> LoadBackground();
    Task<> Reveal();

    LeaguePtr leagueItem;
    TaskHandle _loading;
};

// For an `ArrowList`. The list is built once, when the scene opens.
class LeagueButtonsLoader final : public Component {
private:
    void Start() override { Run(BuildList()); }
    Task<> BuildList();

    Layout _parent = Find("content");
    Ref<ScrollViewArrowHandler> _arrows = node().Attach<ScrollViewArrowHandler>();
};

}  // namespace korvel
