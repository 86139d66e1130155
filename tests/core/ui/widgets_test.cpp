/*
 * Works the shared widgets on one QML test screen by taps, drags and held touches, then reads what
 * is shown, where it has scrolled and how large it is. The fixture is itself the engine, so the
 * tests call Find, Tap and Step directly. Widgets are attached by the tests to items the screen
 * already holds, and many of their effects are checked only after frames have run.
 */
#include <gmock/gmock.h>

#include "core/ui/general_widgets.h"
#include "core/ui/locale_overrides.h"
#include "core/ui/scrolling.h"
#include "core/ui/tab_manager.h"
#include "engine/application.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

class GeneralWidgetsTest : public testing::Test, public BareEngine {
protected:
    // Members are set up before this body runs, so the screen is already spawned when the first
    // frame passes.
    GeneralWidgetsTest() { Step(); }

    Ref<Node> screen = Root()->Spawn(TestQml("core/ui/Widgets.qml"));
};

TEST_F(GeneralWidgetsTest, TabsShowOnePageAndReportBothSidesOfASwitch) {
    std::string clicks;
    std::vector<TabManager::Tab> tabs;
    for (const std::string index : {"0", "1", "2"}) {
        // The index is captured by value because the loop's variable is gone by the time a tab is
        // clicked.
        tabs.push_back({Find("tab" + index), Find("page" + index), [&clicks, index] { clicks += index; }});
    }
    // A start index past the last tab is brought back to it: 7 of three tabs opens page 2.
    screen->Attach<TabManager>(tabs, 7);
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("2"));

    // Drops whatever attaching reported, so that only the taps count. The first tap reports the
    // tab left and the tab entered, the second, on the open tab, nothing.
    clicks.clear();
    Tap("tab0");
    Tap("tab0");
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("0"));
    EXPECT_THAT(clicks, testing::UnorderedElementsAre('0', '2'));
}

TEST_F(GeneralWidgetsTest, ThePagerTurnsByButtonsAndByDragsThatAreLongEnough) {
    const auto pager = Find("pager")->Attach<ScrollViewPager>();
    const ScrollView pages = Find("pages");
    const auto settledAfterDrag = [&](float distance) {
        Drag(pages.node(), GripOf(pages.node()) + Vec2{distance, 0});
        RunFor(1s);
        return pages.Progress();
    };
    Step();
    EXPECT_FALSE(CanTouch("previous"));
    // Three pages put the stops at 0, 0.5 and 1. A pull to the right has nowhere to go from the
    // first page, 0.8 to the left is too short and springs back, and 3 turns one page.
    EXPECT_EQ(settledAfterDrag(3), 0);
    EXPECT_EQ(settledAfterDrag(-0.8f), 0);
    EXPECT_EQ(settledAfterDrag(-3), 0.5f);

    Tap("next");
    RunFor(0.4s);
    EXPECT_EQ(pages.Progress(), 1);
    EXPECT_FALSE(CanTouch("next"));

    // Hiding and showing the pager takes it back to the first page without a frame in between.
    pager->node().SetActive(false);
    pager->node().SetActive(true);
    EXPECT_EQ(pages.Progress(), 0);
}

TEST_F(GeneralWidgetsTest, TheArrowsPointToTheFarEndAndLeadThere) {
    const auto arrows = Find("list")->Attach<ScrollViewArrowHandler>();
    const ScrollView scroll = Find("scroll");
    Step();
    for (const auto& [progress, top] :
         {std::pair{0.f, false}, {0.5f, false}, {0.9f, true}, {0.5f, true}, {0.1f, false}}) {
        scroll.SetProgress(progress);
        EXPECT_EQ(IsShown("topArrow"), top) << progress;
        EXPECT_EQ(IsShown("bottomArrow"), !top) << progress;
    }
    Tap("bottomArrow");
    // The tap starts a glide and not a jump, so the end is not reached yet.
    EXPECT_LT(scroll.Progress(), 1);
    RunUntil([&] { return scroll.Progress() == 1; }, 1s);

    arrows->DisableScroll();
    EXPECT_FALSE(IsShown("topArrow") || IsShown("bottomArrow"));
}

TEST_F(GeneralWidgetsTest, AFilledBarStaysBetweenItsLeastAndItsFullWidth) {
    const Image bar = Find("bar");
    const auto filler = bar->Attach<RectTransformWidthFiller>(10, 110);
    // The width runs from 10 to 110: 0.25 gives 10 + 0.25 * 100 = 35, and fractions outside 0 to 1
    // stop at the ends. Fill is a share of the full 110.
    for (const auto& [fraction, width] : {std::pair{0.25f, 35.f}, {-1.f, 10.f}, {2.f, 110.f}}) {
        filler->SetWidth(fraction);
        EXPECT_NEAR(bar.Fill() * 110, width, 0.01);
    }
}

TEST_F(GeneralWidgetsTest, ASizeFollowsItsSourceAndAListKnowsWhenItIsHeld) {
    const auto source = screen->Spawn(), copy = screen->Spawn();
    copy->Attach<SourceSizeFitter>(source);
    // Set after the fitter was attached, so the copy has to follow a later change.
    source->SetSize({2, 3});
    const auto list = Find("scroll")->Attach<Touchable>();

    const Vec2 grip = GripOf(&list->node());
    Press(grip);
    for (const float rise : {0.5f, 1.f, 1.5f}) Move(grip + Vec2{0, rise});
    EXPECT_TRUE(list->IsTouchingByUser());
    Release(grip);
    EXPECT_FALSE(list->IsTouchingByUser());
    EXPECT_NEAR(copy->Size().y, 3, 0.001);
}

TEST_F(GeneralWidgetsTest, TheSafeAreaPullsInOnlyTheTop) {
    const float top = UIExtension::MaxY(*screen), bottom = UIExtension::MinY(*screen);
    Platform().device.topInset = 80;
    screen->Attach<SafeArea>();
    // An inset of 80 is 0.8 in the screen's units, a hundred to one.
    EXPECT_NEAR(UIExtension::MaxY(*screen), top - 0.8f, 0.001);
    EXPECT_NEAR(UIExtension::MinY(*screen), bottom, 0.001);
}

TEST_F(GeneralWidgetsTest, ALocaleTakesTheOwnValueThenTheSharedOneThenTheWokenOne) {
    const Ref<Node> label = Find("page0");
    // Size is in both configs and the first wins with 30; bold is only in the second. English is
    // in neither, so the label returns to the 20 and the plain weight it began with.
    label->Attach<TextLocalizationController>(ConfigContainer{{"fa", {{"size", 30}}}},
                                              ConfigContainer{{"fa", {{"size", 28}, {"bold", true}}}});
    // The change of language must reach a hidden label too.
    label->SetActive(false);
    for (const bool persian : {true, false, true}) {
        Strings().Select(persian ? kPersian : kEnglish);
        EXPECT_EQ(label->Get<int>("size"), persian ? 30 : 20);
        EXPECT_EQ(label->Get<bool>("bold"), persian);
    }
}

}  // namespace
}  // namespace korvel
