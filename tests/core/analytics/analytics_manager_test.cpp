/*
 * Checks the exact strings that analytics calls leave in a fake service, such as
 * design:clickGame.Beginner. A test gets a fresh engine in its own temporary folder, and reading
 * the fake's list also empties it, so an expectation covers just what happened since the last
 * read. Some tests start a manager object first, others call the static senders without one.
 * Funnel progress is kept between calls as a bit mask in the preferences, so the order of calls
 * within a test decides what a later call still sends.
 */
#include "core/analytics/analytics_manager.h"

#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "support/bare_engine.h"
#include "support/temp_folder.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UserOnBoardingFunnelEvent;

class AnalyticsTest : public testing::Test {
protected:
    void StartManager() {
        Scenes().SpawnKept()->Attach<AnalyticsManager>();
        // Gives the new manager time to start, so that its start-up events are in the fake's list
        // before a test reads or discards them.
        engine.RunFor(100ms);
    }

    // What was sent since the last call.
    std::vector<std::string> Sent() { return std::exchange(engine.Fakes().analytics.events, {}); }

    TempFolder folder;
    // Must stay below folder: members are built in the order of declaration and destroyed in
    // reverse, so the folder exists before the engine needs its path and outlasts it.
    BareEngine engine{folder.Path()};
};

TEST_F(AnalyticsTest, StartsOnceAndAsksForConsentOnlyOnIos) {
    StartManager();
    // A second manager adds nothing; the list read below still holds each start-up event once.
    StartManager();
    EXPECT_EQ(engine.Fakes().analytics.consentRequests, 0);
    const auto startUp = Sent();
    EXPECT_THAT(startUp,
                ElementsAre("setting:startUpEvent:on", "setting:advertisingIdTracking:on", "dimension02:Myket"));

    AnalyticsManager::Instance()->Destroy();
    engine.Step();
    // The platform and the answer to the consent question are set before the next manager starts,
    // because it asks while starting.
    Platform().device.platform = platform::Os::IOS;
    engine.Fakes().analytics.consent = platform::TrackingConsent::Denied;
    StartManager();
    EXPECT_EQ(engine.Fakes().analytics.consentRequests, 1);
    // Denied consent changes none of the start-up events, advertisingIdTracking:on included.
    EXPECT_EQ(Sent(), startUp);
}

TEST_F(AnalyticsTest, NamesDesignEvents) {
    const std::string empty = BareEngine::TestQml("support/Bare.qml");
    Scenes().Define({{"Shop", empty, nullptr}, {"MainMenu", empty, nullptr}});
    StartManager();
    Sent();

    Scenes().Load("MainMenu");
    engine.Step();
    // The second argument is the placeholder to look for in the event's name and the third
    // replaces it, so XX becomes 3.
    AnalyticsManager::SendGlobalEvents(GlobalEvents::OT_TD_NextStepClick_XX, "XX", "3");
    AnalyticsManager::SendGamePlayEvents(GamePlayEvents::clickGame, "Beginner");
    // The name ends in MainMenu, the scene loaded at the time of this call, although Shop is
    // loaded before the events are read.
    AnalyticsManager::SendShopOpeningEvent(ShopUTM::main_button);
    // Loading the Shop scene is what brings about store_opened_global; the three calls above
    // account for the other events.
    Scenes().Load("Shop");
    engine.Step();
    EXPECT_THAT(Sent(), ElementsAre("design:OT_TD_NextStepClick_3", "design:clickGame.Beginner",
                                    "design:store_opened_main_button_MainMenu", "design:store_opened_global"));
}

TEST_F(AnalyticsTest, OnlyKnownTestGroupsSetTheDimension) {
    engine.ExpectError("group 20");
    // Groups count from 0 and map to letters, so 0 gives A and 19 gives T. The values just
    // outside, -1 and 20, send no dimension, and 20 is also logged as an error.
    for (const int group : {-1, 0, 19, 20}) {
        Statics->ABTestGroup = group;
        AnalyticsManager::SetABTestGroup();
    }
    EXPECT_THAT(Sent(), ElementsAre("dimension01:abTest_A", "dimension01:abTest_T"));
}

TEST_F(AnalyticsTest, TheFunnelSendsEachStepOnceAndFillsInMissedOnes) {
    // A stored mask that can't be read counts as no step sent, so the next call still goes out.
    Prefs().SetString("gaEvent", "unreadable");
    AnalyticsManager::SendOnboardingFunnelEvents(ConnectionRequestSent);
    // ConnectionRequestSent is already marked and isn't repeated, while the skipped LoadingPage is
    // filled in. LoginRequestSent appears once, although this call and the next both name it.
    AnalyticsManager::BackfillUpTo(LoginRequestSent);
    AnalyticsManager::SendOnboardingFunnelEvents(LoginRequestSent);
    EXPECT_THAT(Sent(), ElementsAre("progression:complete:ConnectionRequestSent", "progression:complete:LoadingPage",
                                    "progression:complete:LoginRequestSent"));

    // Every step below is filled in but the ways through a question, of which a later step can't tell the one taken.
    const auto without = [](std::int64_t mask, std::initializer_list<UserOnBoardingFunnelEvent> steps) {
        // The shift is done in 64 bits because the funnel has steps beyond bit 31, where shifting
        // a plain int would be undefined.
        for (const auto step : steps) mask &= ~(std::int64_t{1} << static_cast<int>(step));
        return std::to_string(mask);
    };
    AnalyticsManager::BackfillUpTo(LoadGameplayGame1);
    // The mask is stored as decimal text: the lowest 18 bits set, less the two bits for the
    // answers to the rules question.
    EXPECT_EQ(Prefs().GetString("gaEvent"), without((1 << 18) - 1, {ClickAcceptRules, ClickRefuseRules}));
    AnalyticsManager::BackfillUpTo(LoadHomeAfterGame3);
    EXPECT_EQ(Prefs().GetString("gaEvent"),
              without((1LL << 57) - 1,
                      {ClickAcceptRules, ClickRefuseRules, ClickInvitePanelNoBT, ClickInvitePanelCloseBT,
                       ClickInvitePanelYesBT, ClickRateUsNoBT, ClickRateUsYesBT, OT_ID_StartGameClick,
                       OT_ID_StartTutorialClick, OT_TD_CloseTutorial, OT_TD_ContinueStep, OT_TD_StartGameClick}));
    // Of the 57 steps, 3 were sent and read above and 12 are left out as answers, so 42 remain.
    EXPECT_EQ(Sent().size(), 57 - 3 - 12);
}

TEST_F(AnalyticsTest, TheFunnelKeepsTheAnswerGivenAndFillsInNoOther) {
    StartManager();
    AnalyticsManager::BackfillUpTo(ShowRulesPopUp);
    AnalyticsManager::SendOnboardingFunnelEvents(ShowRulesPopUp);
    AnalyticsManager::SendOnboardingFunnelEvents(ClickAcceptRules);
    Sent();
    AnalyticsManager::BackfillUpTo(LoadMainMenuGame1);
    AnalyticsManager::SendOnboardingFunnelEvents({ClickInvitePanelYesBT, CloseInvitePanel});
    // A group goes out over time, so the engine has to run until both events are out before the
    // next backfill.
    engine.RunFor(2s);
    AnalyticsManager::BackfillUpTo(LoadHomeAfterGame3);
    const auto sent = Sent();
    EXPECT_THAT(sent, testing::Contains("progression:complete:CloseInvitePanel"));
    for (const char* other : {"ClickRefuseRules", "ClickInvitePanelNoBT", "ClickRateUsNoBT", "OT_TD_ContinueStep"})
        EXPECT_THAT(sent, testing::Not(testing::Contains(std::string("progression:complete:") + other)));
}

TEST_F(AnalyticsTest, TheFunnelEndsAfterThreeMatchesButFirstTimesStillCount) {
    AnalyticsManager::SendOnboardingFunnelEvents(LoadingPage, /*ignore=*/true);  // no profile yet
    Scenes().SpawnKept()->Attach<PlayerProfileManager>();
    PlayerProfileManager::playerProfile->matchCount = 3;
    // With three matches played, ignore holds this step back, while FinishGame3 without it still
    // goes out. Before there was a profile, ignore had no such effect.
    AnalyticsManager::SendOnboardingFunnelEvents(StartGame3, /*ignore=*/true);
    AnalyticsManager::SendOnboardingFunnelEvents(FinishGame3);

    PlayerProfileManager::playerProfile->matchCount = 4;
    AnalyticsManager::SendOnboardingFunnelEvents(ClickHomeBTGame3);
    AnalyticsManager::BackfillUpTo(LoadHomeAfterGame3);
    // This event isn't bound by the match limit, but it too is sent only the first time.
    AnalyticsManager::CallUserOnBoardingFunnelEvent(UserOnBoarding::fifth_Online_Game);
    AnalyticsManager::CallUserOnBoardingFunnelEvent(UserOnBoarding::fifth_Online_Game);
    EXPECT_THAT(Sent(), ElementsAre("progression:complete:LoadingPage", "progression:complete:FinishGame3",
                                    "progression:complete:fifth_Online_Game"));
}

TEST_F(AnalyticsTest, AGroupGoesOutHalfASecondApartAcrossScenes) {
    StartManager();
    Sent();
    AnalyticsManager::SendOnboardingFunnelEvents({ClickInvitePanelYesBT, CloseInvitePanel});
    EXPECT_THAT(Sent(), IsEmpty());
    // The scene changes while both events are still pending, and neither may be lost.
    Scenes().Load("Bare");
    // At 450 ms only the first event is out; at 700 ms in total the second has followed.
    engine.RunFor(450ms);
    EXPECT_THAT(Sent(), ElementsAre("progression:complete:ClickInvitePanelYesBT"));
    engine.RunFor(250ms);
    EXPECT_THAT(Sent(), ElementsAre("progression:complete:CloseInvitePanel"));
}

}  // namespace
}  // namespace korvel
