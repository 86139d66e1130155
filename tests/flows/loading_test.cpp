#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "engine/application.h"
#include "support/journeys.h"

namespace korvel {
namespace {

TEST(Loading, FirstStartSignsUpAndSecondStartAsksNothing) {
    Game game;
    const int id = SignUp(game);
    EXPECT_NE(game.Server().GetAccounts().Find(id), nullptr);

    game.Restart();
    game.WaitForScene(SceneNames::MainMenu, 6s);
    EXPECT_TRUE(game.Server().IsOnline(id));
    EXPECT_EQ(Prefs().GetInt("sessionCount"), 2);
}

}  // namespace
}  // namespace korvel
