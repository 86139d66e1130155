#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "shop/badge/shop_badge_handler.h"
#include "standin/payments.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::Not;

// The server's badge on the menu's shop button, against the stand-in, which retires it after three clicks.
class ShopBadge : public testing::Test {
protected:
    // Set before any test signs up, so the first badge request is counted too; replies are left
    // out.
    ShopBadge() {
        game.Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer) ++requests[message.command];
        };
    }

    standin::Payments& Payments() { return game.Server().GetPayments(); }
    int PlayerId() { return PlayerProfileManager::playerProfile->playerId; }
    Color ColorOf(std::string_view widget) { return game.Find(widget)->Get<Color>("color"); }
    const std::vector<std::string>& Analytics() { return game.Fakes().analytics.events; }

    void Revisit() {
        Scenes().Load(SceneNames::MainMenu);
        game.RunFor(0.5s);
    }

    void TapShop() {
        game.Tap("shop");
        game.WaitForScene(SceneNames::Shop);
        Revisit();
    }

    // Declared before the game, so it is destroyed after it and the observer never writes into a
    // dead map.
    std::map<std::string, int> requests;
    Game game;
};

TEST_F(ShopBadge, ShowsItsBannerInEachLanguageAndCountsClicksUntilTheServerRetiresIt) {
    SignUpAsRegular(game);
    game.WaitFor("shop/badgeBanner");
    EXPECT_FALSE(game.IsShown("shop/badgeBullet"));
    EXPECT_EQ(game.TextOf("shop/badgeBanner/title"), "تازه");
    EXPECT_EQ(ColorOf("shop/badgeBanner"), Color::Rgb(0xE8433A));
    EXPECT_EQ(game.Find("shop/badgeBanner/title")->Get<Color>("color"), Color::Rgb(0xFFFFFF));
    // The language changes while the banner is up, and its title must follow without a reload of
    // the menu.
    Strings().Select(kEnglish);
    game.RunFor(0.1s);
    EXPECT_EQ(game.TextOf("shop/badgeBanner/title"), "New");

    for (int click = 1; click <= 3; ++click) {
        TapShop();
        EXPECT_EQ(Payments().BadgeClicks(PlayerId()), click);
        EXPECT_EQ(std::ranges::count(Analytics(), "design:shop_badge_clicked"), click);
        // Still offered until the third click, which the stand-in answers with an empty object.
        EXPECT_EQ(game.IsShown("shop/badgeBanner"), click < 3);
    }
    // With a badge held, a tap logs its click in place of the store's opening. The fourth tap
    // finds none, so it logs the opening and both click counts stay at 3.
    EXPECT_THAT(Analytics(), Not(Contains("design:store_opened")));
    TapShop();
    EXPECT_EQ(Payments().BadgeClicks(PlayerId()), 3);
    EXPECT_EQ(requests["ShopBadgeRequestHandler.OnBadgeClicked"], 3);
    EXPECT_THAT(Analytics(), Contains("design:store_opened"));
}

TEST_F(ShopBadge, TakesOnlyTheFirstReplyOfItsOwnCommand) {
    // Holds the real reply back for 3 s, so the push sent below under another command arrives
    // first.
    game.Server().GetScript().faults.push_back(
        {.command = std::string(ShopBadgeHandler::kRequestAvailableBadge), .delay = 3s});
    // A bullet, while the pushes carry a banner, so the widget shown tells which message was
    // taken. The unreadable colour must come out as white.
    Payments().badge.Put("type", "bullet").Put("badgeColor", "not a colour");
    SignUpAsRegular(game);
    game.RunUntil([&] { return requests.contains(std::string(ShopBadgeHandler::kRequestAvailableBadge)); });
    const realtime::DataObject banner{{"badgeConfig", realtime::DataObject{{"id", 9}, {"type", "badge"}}}};
    game.Server().Send(PlayerId(), "getPlayerCoin", banner);
    game.RunFor(1s);
    EXPECT_FALSE(game.IsShown("shop/badgeBanner"));

    game.WaitFor("shop/badgeBullet");
    EXPECT_EQ(ColorOf("shop/badgeBullet"), Color::Rgb(0xFFFFFF));
    // Now the command is right, but the badge has already been answered, so the bullet must stay.
    game.Server().Send(PlayerId(), ShopBadgeHandler::kRequestAvailableBadge, banner);
    game.RunFor(1s);
    EXPECT_FALSE(game.IsShown("shop/badgeBanner"));
    EXPECT_TRUE(game.IsShown("shop/badgeBullet"));
}

// A badge of a kind that this client does not know is kept, and its clicks are reported, though nothing shows it.
TEST_F(ShopBadge, AnUnknownKindShowsNothingButCountsClicks) {
    Payments().badge.Put("type", "ribbon");
    SignUpAsRegular(game);
    // Nothing shows before the reply either, so the checks below mean something only after the
    // request and time for its answer.
    game.RunUntil([&] { return requests.contains(std::string(ShopBadgeHandler::kRequestAvailableBadge)); });
    game.RunFor(1s);
    EXPECT_FALSE(game.IsShown("shop/badgeBanner"));
    EXPECT_FALSE(game.IsShown("shop/badgeBullet"));
    TapShop();
    EXPECT_EQ(Payments().BadgeClicks(PlayerId()), 1);
    EXPECT_THAT(Analytics(), Not(Contains("design:store_opened")));
}

}  // namespace
}  // namespace korvel
