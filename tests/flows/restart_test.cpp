/*
 * Both tests sign a player up, change what the device keeps, restart the same game and compare the
 * state after loading with what was noted before.
 */
#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/data/static_data_manager.h"
#include "core/scene_names.h"
#include "core/sound/base_sound_manager.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "platform/files.h"
#include "support/journeys.h"

namespace korvel {
namespace {

TEST(Restart, OpensWithMusicAndKeepsLanguageSwitchesAndProfile) {
    Game game;
    SignUpAsRegular(game);
    // Starting from Persian makes the English found at the end proof that the tap was kept.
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
    // Listens before the game runs on to the splash, so a clip started at any point of the loading
    // is caught.
    Audio().Played.Add(listener, [&](const std::string& clip) { played.push_back(clip); });
    game.WaitForScene(SceneNames::Splash);
    // Compared before FinishLoading, so the profile must already be there at the splash.
    EXPECT_EQ(platform::ToJson(*PlayerProfileManager::playerProfile), profile);

    FinishLoading(game);
    EXPECT_THAT(played, testing::Contains(testing::StartsWith("music/menu")));
    EXPECT_EQ(Strings().Locale(), kEnglish) << "the server's region must not undo the choice";
    // The fallback is 1, so a lost setting would read as 1 and fail; only a stored 0 passes.
    EXPECT_EQ(Prefs().GetInt(BaseSoundManager::kSfxToggle, 1), 0);
}

// A damaged file of the catalogue counts as missing, so the next login asks for the catalogue again and writes it anew.
TEST(Restart, ALoginRebuildsADamagedCatalogueFile) {
    Game game;
    SignUpAsRegular(game);
    const std::string path = kStaticStore.PathOf(StaticDataFileName::OtherStatic);
    ASSERT_TRUE(platform::FileExists(path));
    const std::string sound = platform::ReadFile(path);
    platform::WriteFile(path, "junk");

    game.Restart();
    FinishLoading(game);
    // The spoiled bytes are kept beside the file under a longer name, and the path itself holds
    // the rebuilt catalogue, equal byte for byte to the first.
    EXPECT_EQ(platform::ReadFile(path + ".damaged"), "junk");
    ASSERT_TRUE(platform::FileExists(path));
    EXPECT_EQ(platform::ReadFile(path), sound);
}

}  // namespace
}  // namespace korvel
