// The daily gift's claim dialog, the desktop's test ad over it, and the end dialog's video button.
#include "app/stand_in_ad.h"
#include "screens/tour.h"

namespace korvel {
namespace {

TEST_F(Tour, DailyGiftAndTestAd) {
    ArriveAsRegular([](standin::Account& account) { account.dailyRewardTime = 0; });
    RunFor(3s);
    Tap("dailyReward");
    Picture("dailyRewardDialog");

    StandInAd screen;
    Ads().networks.SetPresenter([&screen](platform::TestAdShow show) { screen.Present(std::move(show)); });
    Tap("dailyRewardDialog/double");
    Picture("standInAd", {}, 1s);
    Tap("standInAd/skip");
    Picture("standInAd", "leave");
    Tap("standInAd/leaveDialog/stay");
    RunFor(StandInAd::kLength);
    Picture("standInAd", "ended");
    Tap("standInAd/close");
    RunFor(2s);
    Picture("MainMenu", "countdown");
}

}  // namespace
}  // namespace korvel
