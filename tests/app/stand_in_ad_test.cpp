// The desktop's stand-in for a network's video takes the whole window, as a network's own does.
#include "app/stand_in_ad.h"

#include <gmock/gmock.h>

#include "engine/localization.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using testing::HasSubstr;

TEST(StandInAd, HidesTheWholeScreenBehindIt) {
    Game game;
    SignUpAsRegular(game);
    StandInAd ad;
    ad.Present({.network = "deema", .unitId = "deema-daily", .finish = [](platform::TestAdOutcome) {}});
    game.RunFor(1s);
    const std::string file = testing::TempDir() + "stand_in_ad.png";
    game.SavePicture(file);
    const auto frame = platform::DecodeImage(platform::ReadFile(file));
    ASSERT_TRUE(frame);
    // Down the left edge, beside the ad's own column, over the top bar, the menu's pictures and its buttons.
    for (const double down : {0.03, 0.2, 0.4, 0.6, 0.8, 0.97}) {
        const int x = frame->width / 50, y = static_cast<int>(down * frame->height);
        const std::uint8_t* pixel = &frame->rgba[4 * (static_cast<std::size_t>(y) * frame->width + x)];
        EXPECT_THAT(std::vector<int>(pixel, pixel + 3), testing::Each(0)) << "at " << down << " of the height";
    }
}

// It says what it is in words: a test ad, whose network and placement are the server's listing of the unit.
TEST(StandInAd, SaysWhatItStandsInForInBothLanguages) {
    Game game;
    SignUpAsRegular(game);
    game.RunFor(2s);
    StandInAd ad;
    const auto finish = [](platform::TestAdOutcome) {};
    struct Row {
        std::string_view language, unitId, network, placement;
    };
    for (const Row& row : {Row{kEnglish, "deema-free-coin", "stands in for an ad from Deema", "Placement: free coins"},
                           Row{kPersian, "admob-daily", "شبکهٔ AdMob", "جایگاه: هدیهٔ روزانه"},
                           Row{kEnglish, "stray-unit", "from adivery", "one the game does not know (stray-unit)"}}) {
        SCOPED_TRACE(row.unitId);
        Strings().Select(row.language);
        ad.Present({.network = row.unitId == "stray-unit" ? "adivery" : "deema",
                    .unitId = std::string(row.unitId),
                    .finish = finish});
        game.RunFor(0.5s);
        EXPECT_THAT(game.TextOf("standInAd/network"), HasSubstr(row.network));
        EXPECT_THAT(game.TextOf("standInAd/placement"), HasSubstr(row.placement));
        game.Tap("standInAd/skip");
    }
}

// The back key is the ad's while it shows: the menu beneath asks nothing, and a network that asks before letting the
// player go asks first.
TEST(StandInAd, KeepsTheBackKeyFromTheGameBeneath) {
    Game game;
    SignUpAsRegular(game);
    std::vector<platform::TestAdOutcome> outcomes;
    const auto finish = [&](platform::TestAdOutcome outcome) { outcomes.push_back(outcome); };
    StandInAd ad;
    ad.Present({.network = "admob", .unitId = "admob-free-coin", .finish = finish});
    game.RunFor(1s);
    game.PressBack();
    game.RunFor(1s);
    EXPECT_THAT(outcomes, testing::ElementsAre(platform::TestAdOutcome::Skipped));

    ad.Present({.network = "deema",
                .unitId = "deema-daily",
                .leaveDialogTitle = "Leave?",
                .leaveDialogDescription = "Leave the ad?",
                .finish = finish});
    game.RunFor(1s);
    game.PressBack();
    game.RunFor(0.5s);
    EXPECT_TRUE(game.IsShown("standInAd/leaveDialog"));
    game.PressBack();
    game.RunFor(StandInAd::kLength);
    EXPECT_FALSE(game.IsShown("standInAd/leaveDialog"));
    game.PressBack();
    game.RunFor(1s);
    EXPECT_THAT(outcomes, testing::ElementsAre(platform::TestAdOutcome::Skipped, platform::TestAdOutcome::Watched));
    EXPECT_FALSE(game.IsShown("exitDialog"));

    // Without the ad the menu has the key again.
    game.PressBack();
    game.WaitFor("exitDialog");
}

}  // namespace
}  // namespace korvel
