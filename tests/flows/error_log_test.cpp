/*
 * Throws an error inside the running menu scene and checks that the game goes on, writes it to the
 * log file and counts it in the analytics.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "engine/application.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/journeys.h"

namespace korvel {
namespace {

TEST(ErrorLog, ACaughtErrorInANormalRunLeavesALineInTheLogFileAndCountsIt) {
    Game game;
    SignUp(game);
    ASSERT_FALSE(Log::IsEnabled()) << "the network manager switches the log off";
    const std::string path = platform::JoinPath(game.DataFolder(), "korvel.log");
    Log::KeepFile(path);

    // Announced before the throw, which happens only once the scene runs its delayed call during
    // the following second.
    game.ExpectError("the menu broke");
    Scenes().ActiveRoot()->RunAfter(0s, [] { throw std::runtime_error("the menu broke"); });
    game.RunFor(1s);
    game.GetEngine().SetPaused(true);
    Log::KeepFile("");

    EXPECT_THAT(platform::ReadFile(path), testing::HasSubstr("error: Unhandled error in "));
    EXPECT_THAT(platform::ReadFile(path), testing::HasSubstr("the menu broke\n"));
    EXPECT_THAT(game.Fakes().analytics.events, testing::Contains("errors:1"));
}

}  // namespace
}  // namespace korvel
