#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ads/video_ads.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/waiting_panel.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using platform::TestAdBehaviour;
using platform::TestAdOutcome;
using realtime::DataObject;
using standin::Account;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardedVideo : public testing::Test {
protected:
    RewardedVideo() {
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

    // At the main menu with the daily gift due and every video loaded.
    void ArriveWithGiftDue() {
        SignUpAsRegular(game, [](Account& account) { account.dailyRewardTime = 0; });
        game.WaitFor("dailyReward");
        game.RunFor(3s);
    }

    void OpenClaim() {
        game.Tap("dailyReward");
        game.WaitFor("dailyRewardDialog/double");
    }

    std::vector<bool> DailyClaims() {
        std::vector<bool> claims;
        for (const DataObject& claim : requests["giveDailyReward"]) claims.push_back(claim.GetBool("isAdWatched"));
        return claims;
    }

    std::map<std::string, std::vector<DataObject>> requests;
    Game game;
};

TEST_F(RewardedVideo, AskTheServerForTheirPlatformsAtTheZoneJoin) {
    ArriveWithGiftDue();
    // Once in each launch: the sign-up's and the regular's.
    ASSERT_EQ(requests["getAdPlatforms"].size(), 2u);
    EXPECT_EQ(requests["getAdPlatforms"][1].GetString("os"), "android");
    EXPECT_TRUE(requests["getAdPlatforms"][1].GetBool("isNative"));
    // Eager loading: every placement is ready, Adivery's on its own as well.
    for (const AdUnitType placement : AdUnitType::GetAll()) {
        EXPECT_TRUE(IVideoAdSystem::Instance()->IsReadyToShow(placement)) << placement.Name;
    }
    for (const char* unit : {"adivery-free-coin", "adivery-special", "adivery-daily", "adivery-end-game"}) {
        EXPECT_TRUE(game.Ads().networks.Adivery().IsLoaded(unit)) << unit;
    }
}

// Deema tells of a dismiss after a completed video; that must not claim the plain gift as well.
TEST_F(RewardedVideo, AWatchedDailyVideoDoublesTheGiftOnceAndStartsTheCountdown) {
    ArriveWithGiftDue();
    const int before = Profile().coin;
    OpenClaim();
    game.Tap("dailyRewardDialog/double");
    game.RunUntil([&] { return Profile().coin == before + 400; }, 10s);
    game.RunFor(3s);
    EXPECT_THAT(DailyClaims(), ElementsAre(true));
    EXPECT_EQ(requests["giveDailyReward"][0].GetString("adProviderName"), "deema");
    EXPECT_THAT(game.Ads().shown, ElementsAre("deema:deema-daily"));
    EXPECT_FALSE(game.IsShown("dailyRewardDialog"));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_THAT(game.TextOf("dailyReward"), testing::StartsWith("23:59:"));
    EXPECT_EQ(Profile().timeNextDaily, OwnAccount().dailyRewardTime);

    game.Tap("dailyReward");
    ExpectToast("toast_already_received_reward_string_value");
    EXPECT_FALSE(game.IsShown("dailyRewardDialog"));
}

// What the player gets from the daily video when the networks do not play along; nothing is left on screen.
TEST_F(RewardedVideo, AFailedOrSkippedDailyVideoLeavesNoOverlayAndClaimsAsThePlacementSays) {
    struct Case {
        const char* networks;
        std::optional<TestAdOutcome> outcome;
        std::vector<bool> claims;
        int coins;
        bool dialogStays;
    };
    const Case cases[] = {
        // Deema's dismiss without a completed video: the plain gift.
        {"deema=fail-show", TestAdOutcome::Watched, {false}, 200, false},
        // Left early: a close, no reward; the gift is still there to take.
        {"deema=fill", TestAdOutcome::LeftEarly, {}, 0, false},
        // AdMob plays instead when Deema has nothing.
        {"deema=fail-load", TestAdOutcome::Watched, {true}, 400, false},
        {"deema=fail-load,admob=fail-load,adivery=fail-load", TestAdOutcome::Watched, {}, 0, true},
    };
    int device = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.networks);
        game.Launch("phone" + std::to_string(++device));
        requests.clear();
        game.Ads().networks.Configure("deema=fill,admob=fill,adivery=fill");
        game.Ads().networks.Configure(test.networks);
        game.Ads().outcome = test.outcome;
        ArriveWithGiftDue();
        const int before = Profile().coin;
        OpenClaim();
        game.Tap("dailyRewardDialog/double");
        if (test.dialogStays) ExpectToast("toast_video_preparation_in_progress_string_value");
        game.RunFor(5s);
        EXPECT_EQ(DailyClaims(), test.claims);
        EXPECT_EQ(Profile().coin, before + test.coins);
        EXPECT_EQ(game.IsShown("dailyRewardDialog"), test.dialogStays);
        EXPECT_FALSE(game.IsShown("exitDialog"));
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
    }
}

TEST_F(RewardedVideo, ACountdownToAnyTimeShowsAnHourOfTheDay) {
    ArriveWithGiftDue();
    for (const double next : {1e300, -1e300}) {
        game.Server().Send(OwnAccount().id, "UpdateDailyReward", {{"dailyRewardTime", next}});
        game.RunFor(2s);
        EXPECT_THAT(game.TextOf("dailyReward"), testing::Not(testing::HasSubstr("-"))) << next;
    }
}

TEST_F(RewardedVideo, ThePlainClaimTakesTheGiftWithoutAVideo) {
    ArriveWithGiftDue();
    const int before = Profile().coin;
    OpenClaim();
    game.Tap("dailyRewardDialog/claim");
    game.RunUntil([&] { return Profile().coin == before + 200; }, 10s);
    EXPECT_THAT(DailyClaims(), ElementsAre(false));
    EXPECT_THAT(game.Ads().shown, IsEmpty());
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
}

}  // namespace
}  // namespace korvel
