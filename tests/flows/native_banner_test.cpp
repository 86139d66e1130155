#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "engine/application.h"
#include "engine/widgets.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using testing::Contains;

// The banner is the exit confirmation's extra: whatever the network does, the player may still leave.
TEST(NativeBanner, TheExitConfirmationShowsABannerOnlyWhenANetworkServesOne) {
    struct Case {
        const char* settings;
        const char* behaviour;
        bool shown;
        const char* failure;
    };
    const Case cases[] = {
        {R"({"testBanners": true})", "banner=fill", true, nullptr},
        {R"({"testBanners": true})", "banner=fail-load", false, "OnLoadingFailed Banner error, No fill"},
        {R"({"testBanners": true})", "banner=fail-show", false,
         "OnLoadingFailed Banner error, [AD] Banner, Failed to show"},
        // As shipped: the server's AdMob units get the empty banner, and every request fails at once.
        {R"({"testBanners": false})", "", false, "OnLoadingFailed Banner error, Null pattern (Empty Banner)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.settings) + test.behaviour);
        Game game({.settingsJson = test.settings, .launch = false});
        game.Ads().networks.Configure(test.behaviour);
        game.Launch();
        SignUpAsRegular(game);
        game.RunFor(3s);
        if (test.failure) EXPECT_THAT(game.LogLines(), Contains(test.failure));
        // Banners switched off are no fault: nothing about them reaches the player's terminal.
        EXPECT_THAT(game.LogLines(), testing::Not(Contains(testing::HasSubstr("does not exist"))));

        game.PressBack();
        game.WaitFor("exitDialog/yes");
        EXPECT_EQ(game.IsShown("exitDialog/nativeBanner"), test.shown);
        if (test.shown) {
            EXPECT_EQ(game.TextOf("nativeBanner/title"),
                      GetLocalizedString("test_banner_title", LocalizeTableName::global));
            EXPECT_EQ(Image(game.Find("nativeBanner/picture")).GetSprite().Name(), "ads/banner-landscape");
            game.Tap("nativeBanner/callToAction");
            const auto clicked = GetLocalizedString("test_banner_clicked", LocalizeTableName::global);
            game.RunUntil([&] { return game.ShowsText(clicked); }, 2s);
        }
        game.Tap("exitDialog/yes");
        EXPECT_TRUE(game.GetEngine().HasQuit());
    }
}

// A banner that loaded for one visit of the menu is the next visit's too, without a new load.
TEST(NativeBanner, ALoadedBannerOutlivesTheMenuThatAskedForIt) {
    Game game;
    SignUpAsRegular(game);
    game.RunFor(3s);
    game.ForgetLog();
    game.Tap("leaderboard");
    game.WaitForScene(SceneNames::LeaderBoard);
    game.PressBack();
    game.WaitFor("playOnline");
    game.PressBack();
    game.WaitFor("exitDialog/nativeBanner");
    EXPECT_THAT(game.LogLines(), testing::Not(Contains("OnLoaded Banner")));
}

}  // namespace
}  // namespace korvel
