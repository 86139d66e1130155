/*
 * Turns the milestones of a match into analytics events. The profile's match count picks one step
 * from a list ordered by match, and a count beyond the list sends no step. Events that carry the
 * league's name go out for every match opened or ended. The league is read from Statics, so the
 * match config must be loaded before a table is reported.
 */
#include "table/live/table_analytics.h"

#include <array>
#include <optional>

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/match/match_config.h"
#include "core/statics.h"

namespace korvel::TableAnalytics {
namespace {

using enum UserOnBoarding;
using enum UserOnBoardingFunnelEvent;

// The steps stand for the player's first match, the second, and so on.
template <class Step, std::size_t Count>
std::optional<Step> ForThisMatch(const std::array<Step, Count>& steps) {
    // A count of 2 picks steps[1]; with five steps, 0 and 6 both pick nothing, which keeps the
    // index in range.
    const int number = PlayerProfileManager::playerProfile->matchCount;
    return number >= 1 && number <= std::ssize(steps) ? std::optional(steps[number - 1]) : std::nullopt;
}

void Reach(const std::array<UserOnBoardingFunnelEvent, 3>& steps) {
    if (const auto step = ForThisMatch(steps)) AnalyticsManager::BackfillUpTo(*step);
}

}  // namespace

void ReportTableOpened() {
    const LeaguePtr& league = Statics->LastLoadedMatchConfig->league;
    // Only these leagues count towards the online steps. A practical match reports the same
    // offline step every time.
    if (league->config.IsCompetitive || league == LeagueItem::ONBOARDING) {
        const auto step = ForThisMatch(std::array{first_Online_Game, second_Online_Game, third_Online_Game,
                                                  fourth_Online_Game, fifth_Online_Game});
        if (step) AnalyticsManager::CallUserOnBoardingFunnelEvent(*step);
        Reach({LoadGameplayGame1, LoadGameplayGame2, LoadGameplayGame3});
    } else if (league == LeagueItem::PRACTICAL) {
        AnalyticsManager::CallUserOnBoardingFunnelEvent(first_Offline_Game);
    }
    AnalyticsManager::SendGamePlayEvents(GamePlayEvents::clickGame, league->Name);
}

void ReportMatchStarted() {
    // Unlike the opening, the start and the end are reported whatever the league.
    Reach({StartGame1, StartGame2, StartGame3});
}

void ReportMatchEnded(bool won) {
    Reach({FinishGame1, FinishGame2, FinishGame3});
    AnalyticsManager::SendGamePlayEvents(won ? GamePlayEvents::user_Win_Game : GamePlayEvents::user_Lose_Game,
                                         Statics->LastLoadedMatchConfig->league->Name);
}

}  // namespace korvel::TableAnalytics
