// The top bar's experience: the bar against the level's need, and the booster's countdown below it.
#include <limits>

#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "engine/scenes.h"
#include "lobby/top_bar/remaining_xp_time.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "support/journeys.h"

namespace korvel {
namespace {

TEST(RemainingXpTime, ShowsTwoUnitsInTheBoostersWords) {
    const std::pair<double, const char*> kCases[] = {
        {86400 + 3600 + 60, "1 روز 1 ساعت"},
        {59 * 60 + 59, "59 دقیقه 59 ثانیه"},
        {59, "59 ثانیه"},
        {3600, "1 ساعت 0 دقیقه"},
        // A time beyond any clock is held at the largest that an int of seconds holds.
        {std::numeric_limits<double>::infinity(), "24855 روز 3 ساعت"},
        {1e300, "24855 روز 3 ساعت"},
        {0.5, nullptr},
        {0, nullptr},
        {-3, nullptr},
    };
    for (const auto& [seconds, text] : kCases) {
        const auto shown = RemainingXpTime::TimeText(seconds);
        EXPECT_EQ(shown.value_or("(unchanged)"), text ? text : "(unchanged)") << seconds;
    }
}

TEST(UserXPBar, FillsFromItsLeastToFullAndStaysFiniteWithoutANeed) {
    EXPECT_EQ(UserXPBar::GetMaxXp(1), 50);
    EXPECT_EQ(UserXPBar::GetMaxXp(200), 10000);
    EXPECT_EQ(UserXPBar::GetMaxXp(201), 10950);
    Game game;
    SignUpAsRegular(game);
    const auto fill = [&](int level, int xp) {
        TopMenuController::Instance()->ChangeLevelAndXp(level, xp);
        return game.Find("xpBar")->Get<float>("fill");
    };
    const float least = fill(3, 0);
    EXPECT_GT(least, 0);
    EXPECT_LT(least, 0.1f);
    EXPECT_FLOAT_EQ(fill(3, 150), 1);
    EXPECT_FLOAT_EQ(fill(0, 5), least) << "level 0 needs nothing";
    EXPECT_EQ(game.TextOf("xpBar"), "5/0");
}

// Until the shop sells boosters, the test gives the player one.
TEST(RemainingXpTime, CountsDownBelowTheTopBarOnTheServersClockAndEnds) {
    Game game;
    SignUpAsRegular(game);
    PlayerProfile& own = *PlayerProfileManager::playerProfile;
    own.xpBoosterType = 2;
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
