// The rating, the gift code, the promotion of our other game, and the leaderboards.
#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/waiting_panel.h"
#include "screens/tour.h"
#include "standin/rankings.h"

namespace korvel {
namespace {

TEST_F(Tour, RatingAndGiftCode) {
    ArriveAsRegular([](standin::Account& account) { account.isRated = false; });
    Picture("rateUsDialog");
    Tap("rateUsDialog/confirm");
    Picture("rateUsDialog", "offer");
    Tap("rateUsDialog/cancel");

    Tap("settings");
    Tap("giftCode");
    Picture("giftCodeDialog");
    Tap("giftCodeDialog/close");
    Tap("settingsDialog/close");

    Tap("korvelPromotion");
    Picture("promotionDialog");
}

TEST_F(Tour, Leaderboards) {
    ArriveAsRegular([this](standin::Account& account) {
        account.score = 1050;
        account.endOfSubscription = account.startOfSubscription + 30 * 86400;
        // A running booster hangs its countdown below the top bar, above the title.
        account.xpBoosterType = 1;
        account.xpBoosterEnd = static_cast<double>(Server().UnixTime()) + 5 * 3600 + 1200;
    });
    // Bots and players with points on every board.
    standin::Rankings& rankings = Server().GetRankings();
    for (const standin::Bot& bot : rankings.Roster()) rankings.BookBot(bot.id, bot.level * 7, true);
    rankings.Book(OwnAccount(), 90);
    TapWhenReady("leaderboard");
    WaitForScene(SceneNames::LeaderBoard);
    RunUntil([] { return !WaitingPanel::IsDisplayed(); }, 5s);
    Picture(SceneNames::LeaderBoard, {}, 0.6s);
    for (const char* tab : {"weeklyTab", "totalTab", "vipTab"}) {
        Tap(tab);
        RunUntil([] { return !WaitingPanel::IsDisplayed(); }, 5s);
        Picture(SceneNames::LeaderBoard, std::string_view(tab).substr(0, std::string_view(tab).size() - 3), 0.6s);
    }
    // Without VIP the VIP tab invites the player to it. The board is opened anew, so that nothing shows the VIP of
    // before.
    OwnAccount().endOfSubscription = OwnAccount().startOfSubscription;
    PlayerProfileManager::playerProfile->isVip = false;
    PlayerProfileManager::playerProfile->endOfSubscription = OwnAccount().endOfSubscription;
    PressBack();
    WaitForScene(SceneNames::MainMenu);
    TapWhenReady("leaderboard");
    WaitForScene(SceneNames::LeaderBoard);
    RunUntil([] { return !WaitingPanel::IsDisplayed(); }, 5s);
    Tap("vipTab");
    RunUntil([] { return !WaitingPanel::IsDisplayed(); }, 5s);
    Picture(SceneNames::LeaderBoard, "vip-invite", 0.6s);
}

}  // namespace
}  // namespace korvel
