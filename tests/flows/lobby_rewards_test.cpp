#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/data/static_data_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/widgets.h"
#include "lobby/rating/app_rate.h"
#include "lobby/rating/rate_us_rule.h"
#include "shop/vip/vip_manager.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using realtime::DataObject;
using standin::Account;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LobbyRewards : public testing::Test {
protected:
    LobbyRewards() {
        game.Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer) requests[message.command].push_back(message.params);
        };
    }

    static PlayerProfile& Profile() { return *PlayerProfileManager::playerProfile; }
    Account& OwnAccount() { return game.Server().GetAccounts().At(Profile().playerId); }

    void ExpectToast(std::string_view key, const FormatArgs& args = {}) {
        const std::string text = GetLocalizedString(key, LocalizeTableName::toast_message, args);
        game.RunUntil([&] { return game.ShowsText(text); }, 5s);
    }

    void ArriveWithMatches(int matchCount) {
        SignUpAsRegular(game, [matchCount](Account& account) {
            account.isRated = false;
            account.matchCount = matchCount;
        });
    }

    std::map<std::string, std::vector<DataObject>> requests;
    Game game;
};

// A desktop has no store app, so the game's page at the market opens in the browser; coming back claims the coins.
TEST_F(LobbyRewards, TwoYesesOpenTheStorePageAndTheReturnPaysOnce) {
    ArriveWithMatches(3);
    game.Fakes().links.storeApps = false;
    game.WaitFor("rateUsDialog");
    EXPECT_FALSE(game.IsShown("rateUsDialog/animatedRateUs"));
    game.Tap("rateUsDialog/confirm");
    game.WaitFor("rateUsDialog/animatedRateUs");
    EXPECT_THAT(game.TextOf("rateUsDialog/description"), HasSubstr("200"));
    const int before = Profile().coin;
    game.Tap("rateUsDialog/confirm");
    EXPECT_FALSE(game.IsShown("rateUsDialog"));
    EXPECT_THAT(game.Fakes().links.opened, ElementsAre(game.Server().WebAddress() + "/store"));
    EXPECT_THAT(requests["PlayerRateUsReward"], IsEmpty());

    game.Suspend(5s);
    game.RunUntil([&] { return Profile().coin == before + 200; }, 10s);
    ASSERT_EQ(requests["PlayerRateUsReward"].size(), 1u);
    EXPECT_EQ(requests["PlayerRateUsReward"][0].GetString("deviceId"), Platform().device.id);
    EXPECT_EQ(game.TextOf("coinBar/amount"),
              GetLocalizedString("amount", LocalizeTableName::main_menu, {before + 200}));

    // A second return claims nothing; the next login says the player has rated, which retires the question.
    game.Suspend(5s);
    game.RunFor(1s);
    EXPECT_EQ(requests["PlayerRateUsReward"].size(), 1u);
    OwnAccount().matchCount = 40;
    game.Restart();
    FinishLoading(game);
    game.RunFor(1s);
    EXPECT_FALSE(game.IsShown("rateUsDialog"));
    EXPECT_EQ(Prefs().GetInt("RateUs"), RateUs::kRetired);
}

TEST_F(LobbyRewards, ThePhoneOpensTheStoreAppsCommentPage) {
    ArriveWithMatches(3);
    game.Tap("rateUsDialog/confirm");
    game.Tap("rateUsDialog/confirm");
    const std::string page = "myket://comment?id=" + RateUs::ApplicationPackageId();
    EXPECT_EQ(game.Fakes().links.stores[page], "ir.mservices.market");
}

// "No" keeps the schedule: the question is back at the next step of matches, and not before.
TEST_F(LobbyRewards, ANoWaitsForTheNextStep) {
    ArriveWithMatches(3);
    game.Tap("rateUsDialog/cancel");
    EXPECT_FALSE(game.IsShown("rateUsDialog"));
    game.Suspend(5s);
    game.RunFor(1s);
    EXPECT_THAT(requests["PlayerRateUsReward"], IsEmpty());

    for (const auto& [matches, asked] : {std::pair{4, false}, {5, true}}) {
        OwnAccount().matchCount = matches;
        game.Restart();
        FinishLoading(game);
        game.RunFor(1s);
        EXPECT_EQ(game.IsShown("rateUsDialog"), asked) << matches;
    }
}

TEST_F(LobbyRewards, GiftCodesGrantCoinsAndVipOnceAndBackWorksAtOnce) {
    SignUpAsRegular(game);
    game.Tap("settings");
    game.Tap("giftCode");
    EXPECT_FALSE(game.IsShown("settingsDialog"));
    game.WaitFor("giftCodeDialog");

    game.Tap("giftCodeDialog/send");
    ExpectToast("toast_enter_gift_code_string_value");
    for (const char* refused : {"NOPE", "master2000"}) {  // the second asks for level 10
        game.Type("giftCodeDialog/codeInput", refused);
        game.Tap("giftCodeDialog/send");
        ExpectToast("toast_entered_gift_code_invalid_string_value");
        EXPECT_TRUE(game.IsShown("giftCodeDialog"));
        EXPECT_EQ(game.TextOf("giftCodeDialog/codeInput"), "");
    }
    // Its close leads back to the settings, where it was opened from.
    game.Tap("giftCodeDialog/close");
    game.WaitFor("settingsDialog/close");
    EXPECT_FALSE(game.IsShown("giftCodeDialog"));
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 1);
    game.Tap("giftCode");
    game.WaitFor("giftCodeDialog");

    // Everyone sees the badge; it is greyed until the player is a VIP.
    EXPECT_GT(game.Find("vipBadge")->Get<float>("dim"), 0);
    const int coins = Profile().coin;
    game.Type("giftCodeDialog/codeInput", "vipWeek");
    game.PressEnter();
    ExpectToast("toast_entered_gift_code_reward_string_value", {0, true});
    EXPECT_FALSE(game.IsShown("giftCodeDialog"));
    EXPECT_EQ(game.Find("vipBadge")->Get<float>("dim"), 0);
    // The kept VIP dialog heard it too, though closed.
    EXPECT_EQ(Text(VipManager::Instance()->Find("vipDialog/status")).GetText(),
              GetLocalizedString("status", LocalizeTableName::vip, {true}));
    EXPECT_EQ(Profile().endOfSubscription, OwnAccount().endOfSubscription);
    EXPECT_EQ(Profile().coin, coins);
    // The closed dialog is off the stack, so Back goes to the menu's own question.
    game.PressBack();
    game.WaitFor("exitDialog");
    game.PressBack();

    game.Tap("settings");
    game.Tap("giftCode");
    game.Type("giftCodeDialog/codeInput", "VIPWEEK");
    game.Tap("giftCodeDialog/send");
    ExpectToast("toast_entered_gift_code_invalid_string_value");
    game.Type("giftCodeDialog/codeInput", "korvel500");
    game.Tap("giftCodeDialog/send");
    ExpectToast("toast_entered_gift_code_reward_string_value", {500, false});
    game.RunUntil([&] { return Profile().coin == coins + 500; }, 10s);
    EXPECT_EQ(OwnAccount().coin, coins + 500);
}

// The newcomer's first visit stores the count; the stand-in allows three showings.
TEST_F(LobbyRewards, ThePromotionShowsAtEverySecondMatchAndOpensItsPage) {
    SignUpAsRegular(game, [](Account& account) { account.matchCount = 4; });
    EXPECT_EQ(Prefs().GetInt("korvelStartMatchCount"), 0);
    game.Tap("korvelPromotion");
    game.WaitFor("promotionDialog");
    game.Tap("promotionDialog/download");
    EXPECT_THAT(game.Fakes().links.opened, ElementsAre(game.Server().WebAddress() + "/promotion"));
    game.PressBack();
    EXPECT_FALSE(game.IsShown("promotionDialog"));

    for (const auto& [matches, shown] : {std::pair{5, false}, {6, false}}) {
        OwnAccount().matchCount = matches;
        game.Restart();
        FinishLoading(game);
        EXPECT_EQ(game.IsShown("korvelPromotion"), shown) << matches;
    }
}

// The login writes the file; without it the button stays hidden and the menu starts as ever.
TEST_F(LobbyRewards, AMissingPromotionFileHidesTheButton) {
    SignUpAsRegular(game);
    std::filesystem::remove(kStaticStore.PathOf(StaticDataFileName::Korvel));
    Scenes().Load(SceneNames::MainMenu);
    game.RunFor(0.5s);
    EXPECT_FALSE(game.IsShown("korvelPromotion"));
    EXPECT_TRUE(game.CanTouch("settings"));
}

}  // namespace
}  // namespace korvel
