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
    Game game;
    SignUpAsRegular(game);
    ASSERT_EQ(Strings().Locale(), kPersian);
    for (const auto* control : {"settings", "sfx", "english"}) {
        game.Tap(control);
        game.RunFor(1s);
    }
    EXPECT_TRUE(game.ShowsText("Language"));
    const std::string profile = platform::ToJson(*PlayerProfileManager::playerProfile);

    game.Restart();
    std::vector<std::string> played;
    Object listener;
    Audio().Played.Add(listener, [&](const std::string& clip) { played.push_back(clip); });
    game.WaitForScene(SceneNames::Splash);
    EXPECT_EQ(platform::ToJson(*PlayerProfileManager::playerProfile), profile);

    FinishLoading(game);
    EXPECT_THAT(played, testing::Contains(testing::StartsWith("music/menu")));
    EXPECT_EQ(Strings().Locale(), kEnglish) << "the server's region must not undo the choice";
    EXPECT_EQ(Prefs().GetInt(BaseSoundManager::kSfxToggle, 1), 0);
}

}  // namespace
}  // namespace korvel
