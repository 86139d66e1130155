/*
 * Takes a player from whatever the client shows to a table and through the match, one look at a
 * time. Play chooses its move afresh from the dialog and scene showing now, so a stray tap needs
 * no recovery of its own: the next look starts from where it led. A search begun in the menu or on
 * the league page is recorded in _searchScene, which IsSearching reads.
 */
#include "soak/visitor.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/data/player_profile_manager.h"
#include "core/match/match_config.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"

namespace korvel::soak {

Visitor::Visitor(Driver& driver, Wishes wishes) : _driver(driver), _wishes(wishes) {
    _player.habits = wishes.habits;
}

void Visitor::Play() {
    const std::string scene = Scenes().ActiveName();
    if (CustomSceneManager::IsShowingMainDialog() || scene == SceneNames::Loading) {
        AnswerConnectionDialog();
    } else if (scene == SceneNames::MainMenu) {
        LeaveMenu();
    } else if (scene == SceneNames::League) {
        ChooseLeague();
    } else if (scene == SceneNames::GamePlay) {
        // Only looks on which the player did nothing count: three pass, and the fourth tries to
        // clear the table.
        if (!_player.Act() && ++_looks % 4 == 0) Uncover();
    } else if (scene != SceneNames::Splash && !CustomSceneManager::IsLoading()) {
        // A stray tap may have opened the shop or another page on the way; the player goes back from it.
        _driver.PressBack();
    }
}

bool Visitor::AnswerConnectionDialog() {
    return _driver.TryTap("connectAgain") || _driver.TryTap("tryAgain");
}

bool Visitor::Uncover() {
    // The search stops at the first closer that takes the tap, so a call removes one layer. Soak's
    // Settle calls again until nothing is left to tap.
    static constexpr std::array kClosers{"leaveDialog/stay", "menu/outside", "chat/close", "skipTutorial",
                                         "tutorialPanel/close"};
    const TableCore::Stage stage = OpenTable->GameManager->CurrentStage();
    const bool isBetweenHands = stage == TableCore::Stage::Over || stage == TableCore::Stage::Dealing;
    return std::ranges::any_of(kClosers, [this](const char* closer) { return _driver.TryTap(closer); }) ||
           (!isBetweenHands && _driver.TryTap("scoreTable/close"));
}

void Visitor::LeaveMenu() {
    const Ref<Node> scene = Scenes().ActiveRoot();
    if (CustomSceneManager::GetDialogStackCount() > 0) {
        _driver.PressBack();
    } else if (_wishes.league != LeagueItem::PRACTICAL) {
        _driver.TryTap("playOnline");
    } else if (_driver.TryTap("practice")) {
        _searchScene = scene;
    }
}

// A newcomer's first search starts by itself, and after it only the first league is open to them.
void Visitor::ChooseLeague() {
    const Ref<Node> scene = Scenes().ActiveRoot();
    const int league = _wishes.league == LeagueItem::ONBOARDING ? LeagueItem::BEGINNER : _wishes.league;
    // Must come before the dialog count below, whose Back press would refuse the offer instead of
    // answering it.
    if (_driver.IsShown("specialDialog")) {
        _driver.TryTap(_wishes.paysTicket ? "payTicket" : "plainMatch");
    } else if (CustomSceneManager::GetDialogStackCount() > 0) {
        _driver.PressBack();
    } else if (_driver.IsShown("findMatchPanel") || _driver.TryTap(fmt::format("league{}", league))) {
        // Also reached without a tap when the panel already shows, which is how a search that
        // started by itself gets recorded.
        _searchScene = scene;
    }
}

}  // namespace korvel::soak
