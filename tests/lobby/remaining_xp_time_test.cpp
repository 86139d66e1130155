// The booster's countdown text: the largest unit that is not 0 and the next smaller one.
#include "lobby/top_bar/remaining_xp_time.h"

#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "engine/scenes.h"
#include "support/journeys.h"

namespace korvel {
namespace {

// Smaller units are cut off, not rounded: 90060 seconds are 1 day and 1 hour, and the minute is
// lost. A next unit of 0 is still written, as in 1 hour 0 minutes, and below one whole second
// there is no text.
TEST(RemainingXpTime, ShowsTwoUnitsInTheBoostersWords) {
    const std::pair<double, const char*> kCases[] = {
        {86400 + 3600 + 60, "1 روز 1 ساعت"},
        {59 * 60 + 59, "59 دقیقه 59 ثانیه"},
        {59, "59 ثانیه"},
        {3600, "1 ساعت 0 دقیقه"},
        {0.5, nullptr},
        {0, nullptr},
        {-3, nullptr},
    };
    for (const auto& [seconds, text] : kCases) {
        const auto shown = RemainingXpTime::TimeText(seconds);
        EXPECT_EQ(shown.value_or("(unchanged)"), text ? text : "(unchanged)") << seconds;
    }
}

// Until the shop sells boosters, the test gives the player one.
TEST(RemainingXpTime, CountsDownBelowTheTopBarOnTheServersClockAndEnds) {
    Game game;
    SignUpAsRegular(game);
    PlayerProfile& own = *PlayerProfileManager::playerProfile;
    own.xpBoosterType = 2;
    // The booster's time is a moment on the server's clock, not a duration. With 65 seconds to go,
    // the text reads 55 seconds after ten more, and the last run of 60 passes the end.
    own.xpBoosterTime = static_cast<double>(game.Server().UnixTime()) + 65;
    Scenes().Load(SceneNames::MainMenu);
    game.RunFor(0.5s);
    EXPECT_EQ(game.TextOf("xpBooster"), "1 دقیقه 5 ثانیه") << "whole seconds since the login, on its clock";
    EXPECT_EQ(game.Find("xpBooster")->Get<std::string>("icon"), "items/xp3");
    game.RunFor(10s);
    EXPECT_EQ(game.TextOf("xpBooster"), "55 ثانیه");
    game.RunFor(60s);
    EXPECT_FALSE(game.IsShown("xpBooster"));
}

}  // namespace
}  // namespace korvel
