#include <algorithm>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ads/video_ads.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "lobby/ads/ad_video_handler.h"
#include "standin/match/matches.h"
#include "support/deals.h"
#include "support/journeys.h"
#include "support/table_player.h"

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

    // At the shop's free-coin panel with every video loaded, on a new device when asked.
    void OpenFreeCoins(const std::string& device = {}) {
        if (!device.empty()) game.Launch(device);
        requests.clear();
        SignUpAsRegular(game);
        game.RunFor(3s);
        game.Tap("shop");
        game.WaitForScene(SceneNames::Shop);
        game.Tap("free_coin");
        game.WaitFor("freeCoinPanel/video");
    }

    // Sets each network as the row says, and how the player ends what shows.
    void SetNetworks(const char* networks, std::optional<TestAdOutcome> outcome) {
        game.Ads().networks.Configure("deema=fill,admob=fill,adivery=fill");
        game.Ads().networks.Configure(networks);
        game.Ads().outcome = outcome;
    }

    // What the end of a match in this league offers, once the player has won or lost it.
    void PlayMatch(int league, bool win) {
        auto& script = game.Server().GetMatches().script;
        script = {.deals = {win ? WinningDeal() : LosingDeal()},
                  .seat = 0,
                  .bidding = standin::BotBidding::Pass,
                  .handCount = 1,
                  .mode = standin::CardMode::Standard};
        SitDownInLeague(game, league);
        TablePlayer player(game);
        player.habits.bidsUpTo = 100;
        player.PlayToTheEnd();
        game.WaitFor("endDialog/mainMenu");
        game.RunFor(1.5s);
    }

    std::string RewardToast(int coins) {
        return GetLocalizedString("toast_video_ad_reward_received_string_value", LocalizeTableName::toast_message,
                                  {coins});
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

// The plain gift bursts the small shower of coins (Low, 12), the doubled one the middle one (Medium, 22).
TEST_F(RewardedVideo, ThePlainDailyGiftBurstsLowAndTheDoubledOneMedium) {
    const auto flyingCoins = [] {
        const auto children = Scenes().ActiveRoot()->Find("coinBurst")->Children();
        return std::ranges::count_if(
            children, [](const Ref<Node>& child) { return child->Get<std::string>("objectName") == "flyingCoin"; });
    };
    int device = 0;
    for (const auto& [button, coins] : {std::pair{"dailyRewardDialog/claim", 12}, {"dailyRewardDialog/double", 22}}) {
        SCOPED_TRACE(button);
        game.Launch("phone" + std::to_string(++device));
        ArriveWithGiftDue();
        OpenClaim();
        game.Tap(button);
        game.RunUntil([&] { return flyingCoins() > 0; }, 10s);
        EXPECT_EQ(flyingCoins(), coins);
    }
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

// A failed show claims the plain gift with nothing over the menu, so the player may be in the shop when it is granted.
TEST_F(RewardedVideo, ADailyGiftGrantedAfterTheMenuWasLeftStillReachesTheWallet) {
    SetNetworks("deema=fail-show", TestAdOutcome::Watched);
    ArriveWithGiftDue();
    OpenClaim();
    game.Server().GetScript().faults.push_back({.command = "UpdateDailyReward", .delay = 2s});
    game.Tap("dailyRewardDialog/double");
    game.RunUntil([&] { return !DailyClaims().empty(); });
    game.Tap("shop");
    game.WaitForScene(SceneNames::Shop);
    game.RunFor(3s);
    EXPECT_THAT(DailyClaims(), ElementsAre(false));
    EXPECT_EQ(Profile().coin, OwnAccount().coin);
}

// The claim's answer, lost in a cut that the session outlives, leaves the gift where the server put it: the wallet is
// asked for once the session resumes, and its answer puts the waiting overlay away.
TEST_F(RewardedVideo, ADailyGiftWhoseAnswerACutLostReachesTheWalletOnceTheSessionResumes) {
    ArriveWithGiftDue();
    const int before = Profile().coin;
    OpenClaim();
    game.Server().GetScript().faults.push_back({.command = "UpdateDailyReward", .copies = 0});
    game.Tap("dailyRewardDialog/double");
    game.RunUntil([&] { return !DailyClaims().empty(); });
    game.RunFor(2s);
    ASSERT_EQ(OwnAccount().coin, before + 400);
    ASSERT_EQ(Profile().coin, before);
    game.Server().GetScript().faults.clear();
    const int userId = game.Server().UserIdOf(Profile().playerId);
    game.Network().Cut(3s);
    game.WaitFor("retryToConnect");
    game.RunFor(10s);
    EXPECT_EQ(game.Server().UserIdOf(Profile().playerId), userId);
    EXPECT_EQ(Profile().coin, OwnAccount().coin);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
}

TEST_F(RewardedVideo, ACountdownToAnyTimeShowsAnHourOfTheDay) {
    ArriveWithGiftDue();
    for (const double next : {1e300, -1e300}) {
        game.Server().Send(OwnAccount().id, "UpdateDailyReward", {{"dailyRewardTime", next}});
        game.RunFor(2s);
        EXPECT_THAT(game.TextOf("dailyReward"), testing::Not(testing::HasSubstr("-"))) << next;
    }
    // A claim's countdown starts a whole day away, whose first second reads as a full day, never as nothing left.
    // The client's clock is the login's server time and the whole seconds since, so the times are set by it.
    // Each is sent early in a second of that clock, which then does not move on before the reply is heard.
    const auto elapsed = [] { return (Time::Real() - Statics->StartTime).count(); };
    const auto clientNow = [&] {
        return static_cast<double>(Statics->ServerTimeMilliSec + 1000 * static_cast<std::int64_t>(elapsed())) / 1000;
    };
    const struct {
        double ahead;
        const char* shown;
    } cases[] = {{86400.5, "24:00:00"}, {86399.5, "23:59:59"}, {90061.5, "01:01:01"}, {0.5, "00:00:00"}};
    for (const auto& test : cases) {
        game.RunUntil([&] { return std::fmod(elapsed(), 1.0) < 0.3; });
        game.Server().Send(OwnAccount().id, "UpdateDailyReward", {{"dailyRewardTime", clientNow() + test.ahead}});
        game.RunFor(0.1s);
        EXPECT_EQ(game.TextOf("dailyReward"), test.shown) << test.ahead;
    }
}

// A server may name a time past any year. The game's clock stops at the last year that a game can mean, and the gift's
// countdown and the record of a watched video keep to it: a gift due in our days is due, and the video's time is one
// of that clock, not what the sum of the server's time and the seconds since would wrap to.
TEST_F(RewardedVideo, AServerTimePastAnyYearIsCountedOnTheGamesClock) {
    game.Wire().tamper = [](DataObject& frame) {
        if (frame.GetString("t") == "login" && frame.GetObject("data").Contains("serverTimeMilSec")) {
            frame.Put(
                "data",
                DataObject(frame.GetObject("data")).Put("serverTimeMilSec", std::numeric_limits<std::int64_t>::max()));
        }
        return true;
    };
    ArriveWithGiftDue();
    ASSERT_EQ(Statics->ServerTimeMilliSec, std::numeric_limits<std::int64_t>::max());
    game.Server().Send(OwnAccount().id, "UpdateDailyReward", {{"dailyRewardTime", 2e9}});
    game.RunFor(2s);
    EXPECT_EQ(game.TextOf("dailyReward"), GetLocalizedString("daily_reward", LocalizeTableName::main_menu));

    game.Tap("shop");
    game.WaitForScene(SceneNames::Shop);
    game.Tap("free_coin");
    game.WaitFor("freeCoinPanel/video");
    game.Tap("freeCoinPanel/video");
    game.RunUntil([&] { return game.ShowsText(RewardToast(50)); }, 5s);
    EXPECT_EQ(Prefs().GetString(AdVideoHandler::LastSeenRewardVideoTimeKey),
              std::to_string(Statics->CountdownUnixTimeMilliSeconds() / 1000));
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

// The local limit counts only rewarded videos; the server's, of its own, refuses beyond its count, and the refusal
// leaves the panel as it was.
TEST_F(RewardedVideo, TheShopsFreeCoinVideoPaysUntilTheLimitAndThenSaysWhenToComeBack) {
    game.Server().GetCatalogue().loginData.Put("videoCountLimit", 2);
    OpenFreeCoins();
    const int before = Profile().coin;
    for (int watched = 1; watched <= 2; ++watched) {
        game.Tap("freeCoinPanel/video");
        game.RunUntil([&] { return game.ShowsText(RewardToast(50)); }, 5s);
        EXPECT_EQ(Profile().coin, before + 50 * watched);
        game.RunFor(5s);
    }
    game.Tap("freeCoinPanel/video");
    ExpectToast("toast_video_view_limit_reached_in_x_hours_string_value", {24});
    EXPECT_EQ(game.Ads().shown.size(), 2u);
    ASSERT_EQ(requests["giveAdReward"].size(), 2u);
    EXPECT_EQ(requests["giveAdReward"][0].GetInt("adRewardType"), 0);
    EXPECT_EQ(requests["giveAdReward"][0].GetString("adProviderName"), "deema");

    // The device forgets its count; the server does not.
    Prefs().SetInt("CurrentVideoCount", 0);
    game.RunFor(5s);
    game.Tap("freeCoinPanel/video");
    game.RunUntil([&] { return requests["giveAdReward"].size() == 3; }, 5s);
    game.RunFor(2s);
    EXPECT_EQ(Profile().coin, before + 100);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_TRUE(game.CanTouch("freeCoinPanel/video"));
}

// Whatever the networks do, a video that was not watched to its end pays nothing and leaves nothing on screen.
TEST_F(RewardedVideo, AFreeCoinVideoThatIsNotWatchedPaysNothingAndLeavesThePanelUsable) {
    struct Case {
        const char* networks;
        std::optional<TestAdOutcome> outcome;
        std::vector<std::string> shown;
        int coins;
        const char* toast;
    };
    const Case cases[] = {
        {"deema=fail-load,admob=fail-load,adivery=fail-load",
         TestAdOutcome::Watched,
         {},
         0,
         "toast_video_preparation_in_progress_string_value"},
        {"deema=fail-show", TestAdOutcome::Watched, {}, 0, nullptr},
        {"deema=fill", TestAdOutcome::LeftEarly, {"deema:deema-free-coin"}, 0, nullptr},
        {"deema=fail-load,admob=fail-show", TestAdOutcome::Watched, {}, 0, nullptr},
        {"deema=fail-load", TestAdOutcome::Skipped, {"admob:admob-free-coin"}, 0, nullptr},
        {"deema=fail-load,admob=fail-load", TestAdOutcome::Skipped, {"adivery:adivery-free-coin"}, 0, nullptr},
        {"deema=fail-load,admob=fail-load", TestAdOutcome::Watched, {"adivery:adivery-free-coin"}, 50, nullptr},
    };
    int device = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.networks);
        SetNetworks(test.networks, test.outcome);
        OpenFreeCoins("phone" + std::to_string(++device));
        game.Ads().shown.clear();
        const int before = Profile().coin;
        game.Tap("freeCoinPanel/video");
        if (test.toast) ExpectToast(test.toast);
        game.RunFor(5s);
        EXPECT_EQ(game.Ads().shown, test.shown);
        EXPECT_EQ(Profile().coin, before + test.coins);
        EXPECT_EQ(requests["giveAdReward"].size(), test.coins > 0 ? 1u : 0u);
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
        EXPECT_TRUE(game.CanTouch("freeCoinPanel/video"));
    }
}

// The special match's video: watched, the next search counts double; anything else frees the league buttons.
TEST_F(RewardedVideo, TheSpecialGameplayVideoStartsADoubleSearchOnlyWhenWatched) {
    struct Case {
        const char* networks;
        std::optional<TestAdOutcome> outcome;
        bool refused;  // by the server, with "genericError"
        bool searches;
    };
    const Case cases[] = {
        {"deema=fill", TestAdOutcome::Watched, false, true},
        {"deema=fill", TestAdOutcome::LeftEarly, false, false},
        {"deema=fail-show", TestAdOutcome::Watched, false, false},
        {"deema=fail-load,admob=fail-load,adivery=fail-load", TestAdOutcome::Watched, false, false},
        // Adivery tells of no close after a reward, so only the refusal frees the buttons.
        {"deema=fail-load,admob=fail-load", TestAdOutcome::Watched, true, false},
    };
    int device = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.networks) + (test.refused ? " refused" : ""));
        SetNetworks(test.networks, test.outcome);
        game.Launch("phone" + std::to_string(++device));
        requests.clear();
        SignUpAsRegular(game, [](Account& account) { account.matchCount = 6; });
        game.RunFor(3s);
        if (test.refused) {
            game.Server().GetScript().faults.push_back({.command = "giveAdReward", .copies = 0});
        }
        game.Tap("playOnline");
        game.WaitForScene(SceneNames::League);
        game.RunFor(1s);
        game.Tap("league2");
        game.Tap("specialDialog/watchVideo");
        if (test.refused) {
            game.RunUntil([&] { return !requests["giveAdReward"].empty(); }, 5s);
            game.Server().Send(OwnAccount().id, "giveAdReward", {{"adRewardType", 1}, {"genericError", true}});
        }
        game.RunFor(5s);
        EXPECT_EQ(requests["joinFindMatch"].size(), test.searches ? 1u : 0u);
        if (test.searches) {
            EXPECT_EQ(requests["giveAdReward"].at(0).GetInt("adRewardType"), 1);
            EXPECT_TRUE(requests["joinFindMatch"][0].GetBool("doubleScore"));
            EXPECT_TRUE(Statics->EnableSpecialGamePlay);
            continue;
        }
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
        EXPECT_FALSE(game.IsShown("specialDialog"));
        EXPECT_TRUE(game.CanTouch("league1"));
    }
}

// A special-gameplay reward that the league did not ask for, or a second one, starts no search.
TEST_F(RewardedVideo, OnlyTheRewardOfTheChosenVideoStartsTheSpecialSearchAndOnlyOnce) {
    SignUpAsRegular(game, [](Account& account) { account.matchCount = 6; });
    game.RunFor(3s);
    game.Tap("playOnline");
    game.WaitForScene(SceneNames::League);
    game.RunFor(1s);
    const DataObject reward{{"adRewardType", 1}};
    game.Server().Send(OwnAccount().id, "giveAdReward", reward);
    game.RunFor(2s);
    EXPECT_TRUE(requests["joinFindMatch"].empty());
    EXPECT_TRUE(game.CanTouch("league1"));

    game.Tap("league2");
    game.Tap("specialDialog/watchVideo");
    game.RunUntil([&] { return !requests["joinFindMatch"].empty(); }, 10s);
    game.Server().Send(OwnAccount().id, "giveAdReward", reward);
    game.RunFor(3s);
    EXPECT_EQ(requests["joinFindMatch"].size(), 1u);
}

// Each league says after which outcome its end dialog offers the video and what it pays; the server pays once.
TEST_F(RewardedVideo, TheEndDialogsVideoPaysTheLeaguesCoinsForTheOutcome) {
    struct Case {
        int league;
        bool win;
        int coins;  // 0: no button
    };
    const Case cases[] = {{1, true, 60}, {1, false, 0}, {2, false, 100}, {2, true, 0}};
    int device = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("league {} {}", test.league, test.win ? "won" : "lost"));
        game.Launch("phone" + std::to_string(++device));
        requests.clear();
        SignUpAsRegular(game, [](Account& account) { account.coin = 5000; });
        game.RunFor(3s);
        PlayMatch(test.league, test.win);
        ASSERT_EQ(game.IsShown("freeCoinVideo"), test.coins > 0);
        if (test.coins == 0) continue;
        const int before = Profile().coin;
        game.Tap("freeCoinVideo");
        game.RunUntil([&] { return game.ShowsText(RewardToast(test.coins)); }, 10s);
        EXPECT_EQ(Profile().coin, before + test.coins);
        EXPECT_EQ(OwnAccount().coin, Profile().coin);
        EXPECT_THAT(game.Ads().shown, testing::Contains("deema:deema-end-game"));
        EXPECT_FALSE(game.CanTouch("freeCoinVideo"));
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
        ASSERT_EQ(requests["giveEndGameFreeCoinReward"].size(), 1u);
    }
}

// A video that fails or is left early at the end of a match pays nothing, and the dialog still leads on.
TEST_F(RewardedVideo, AnEndDialogVideoThatIsNotWatchedPaysNothingAndTheDialogLeadsOn) {
    struct Case {
        const char* networks;
        std::optional<TestAdOutcome> outcome;
        const char* toast;
    };
    const Case cases[] = {
        {"deema=fail-load,admob=fail-load,adivery=fail-load", TestAdOutcome::Watched,
         "toast_video_preparation_in_progress_string_value"},
        {"deema=fail-show", TestAdOutcome::Watched, nullptr},
        {"deema=fill", TestAdOutcome::LeftEarly, nullptr},
        {"deema=fail-load", TestAdOutcome::Skipped, nullptr},
    };
    int device = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.networks);
        SetNetworks(test.networks, test.outcome);
        game.Launch("phone" + std::to_string(++device));
        requests.clear();
        SignUpAsRegular(game, [](Account& account) { account.coin = 5000; });
        game.RunFor(3s);
        PlayMatch(2, false);
        const int before = Profile().coin;
        game.Tap("freeCoinVideo");
        if (test.toast) ExpectToast(test.toast);
        game.RunFor(5s);
        EXPECT_EQ(Profile().coin, before);
        EXPECT_TRUE(requests["giveEndGameFreeCoinReward"].empty());
        EXPECT_FALSE(WaitingPanel::IsDisplayed());
        game.Tap("endDialog/mainMenu");
        game.WaitForScene(SceneNames::MainMenu);
    }
}

}  // namespace
}  // namespace korvel
