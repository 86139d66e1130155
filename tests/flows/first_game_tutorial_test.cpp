/*
 * Seats a new player at a first table and checks that the deal waits for the tutorial to be
 * finished or skipped, but that neither a very long wait nor a missing picture blocks the match.
 * The tests act on the client's widgets and read the phase from the server's table.
 */
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "core/tutorials/game_tutorial_data.h"
#include "standin/match/matches.h"
#include "support/journeys.h"

namespace korvel {
namespace {

class FirstGameTutorial : public testing::Test, protected Game {
protected:
    void SitDown() {
        RunUntil([&] { return CanTouch("playOnline"); });
        Tap("playOnline");
        WaitForScene(SceneNames::GamePlay);
    }

    void TapWhenReady(std::string_view widget) {
        RunUntil([&] { return CanTouch(widget); }, 2s);
        Tap(widget);
    }

    // Needs the player to be seated: value throws when the server has no table for this id.
    standin::Phase Phase() { return Server().GetMatches().TableOf(id).value().phase; }

    void ExpectTheDeal() {
        RunUntil([&] { return Phase() == standin::Phase::Dealing; }, 3s);
        EXPECT_FALSE(IsShown("onboardingTutorial"));
    }

    bool Reported(std::string_view event) {
        return testing::Value(Fakes().analytics.events, testing::Contains(testing::HasSubstr(event)));
    }

    // The sign-up runs while the fixture is built, after its Game base, so the tests begin with a
    // new account in the game.
    const int id = SignUp(*this);
};

TEST_F(FirstGameTutorial, TheTableWaitsForASlowReader) {
    SitDown();
    TapWhenReady("startTutorial");
    WaitFor("tutorialPanel");
    const std::string firstPage = TextOf("pageText");
    EXPECT_FALSE(IsShown("previousPage"));
    Tap("nextPage");
    EXPECT_NE(TextOf("pageText"), firstPage);
    Tap("previousPage");
    EXPECT_EQ(TextOf("pageText"), firstPage);
    EXPECT_TRUE(Reported("OT_TD_NextStepClick_1") && Reported("OT_TD_PreviousStepClick_0"));

    PressBack();
    // The back key must not offer to leave, nor may a minute and a half of reading start the deal.
    RunFor(90s);
    EXPECT_FALSE(IsShown("stay"));
    EXPECT_EQ(Phase(), standin::Phase::Waiting);

    while (!IsShown("startGame")) Tap("nextPage");
    EXPECT_FALSE(IsShown("nextPage"));
    Tap("tutorialPanel/close");
    ExpectTheDeal();
    EXPECT_TRUE(Reported("OT_FinishTutorial"));
    EXPECT_FALSE(Reported("OT_CloseTutorial"));

    PressBack();
    EXPECT_TRUE(IsShown("stay"));
}

TEST_F(FirstGameTutorial, CanBeSkipped) {
    SitDown();
    TapWhenReady("skipTutorial");
    ExpectTheDeal();
    EXPECT_TRUE(Reported("OT_SkipTutorial"));
}

TEST_F(FirstGameTutorial, AHandDealtBehindItGoesOn) {
    SitDown();
    WaitFor("skipTutorial");
    // With the tutorial left open the server deals in the end, so skipping then has to lead
    // straight into the bidding.
    RunUntil([&] { return Phase() == standin::Phase::Bidding; }, 16min);
    TapWhenReady("skipTutorial");
    WaitUntilGone("onboardingTutorial");
    WaitFor("biddingDialog");
}

TEST_F(FirstGameTutorial, AMissingPictureNeverHoldsUpTheMatch) {
    RunFor(2s);
    // Emptied after the data has had time to load and before the table opens.
    GameTutorialData::TutorialsData()->GetTutorialsData(TutorialType::onboarding).back()->pictureFiles.clear();
    SitDown();
    ExpectTheDeal();
}

}  // namespace
}  // namespace korvel
