#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/sound/base_sound_manager.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "support/journeys.h"

namespace korvel {
namespace {

TEST(Restart, OpensWithMusicAndKeepsLanguageSwitchesAndProfile) {
    std::vector<std::string> played;
    Object listener;
    Game game;
    Audio().Played.Add(listener, [&](const std::string& clip) { played.push_back(clip); });
    game.WaitForScene(SceneNames::Splash);
    SignUp(game);
    EXPECT_THAT(played, testing::Contains(testing::StartsWith("music/menu")));

    ASSERT_EQ(Strings().Locale(), kPersian);
    Strings().Select(kEnglish);
    Prefs().SetInt(BaseSoundManager::kMusicToggle, 0);
    const std::string profile = platform::ToJson(*PlayerProfileManager::playerProfile);

    game.Restart();
    EXPECT_EQ(platform::ToJson(*PlayerProfileManager::playerProfile), profile);
    FinishLoading(game);
    EXPECT_EQ(Strings().Locale(), kEnglish) << "the server's region must not undo the choice";
    EXPECT_EQ(Prefs().GetInt(BaseSoundManager::kMusicToggle, 1), 0);
}

}  // namespace
}  // namespace korvel
