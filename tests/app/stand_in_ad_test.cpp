// The desktop's stand-in for a network's video takes the whole window, as a network's own does.
#include "app/stand_in_ad.h"

#include <gmock/gmock.h>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "support/journeys.h"

namespace korvel {
namespace {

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

}  // namespace
}  // namespace korvel
