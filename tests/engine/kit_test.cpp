/*
 * Drives the widgets of one spawned Controls.qml through the engine's test driver: taps, typing
 * and drags go in by widget name or world position, and sizes, texts and callback counts are read
 * back. The fixture is itself the engine, so the driver's helpers are called unqualified, and each
 * test gets a fresh engine and screen. Where a test changes the locale or adds rows, it steps a
 * frame before it reads positions.
 */
#include <QQuickItem>

#include <gmock/gmock.h>

#include "engine/toast.h"
#include "engine/widgets.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using testing::ElementsAre;

// The property of Qt's own Text, which a Label hides.
QString DrawnText(const QQuickItem& label) {
    // Climbs to the QQuickText level because a lookup on the label's own type would find the
    // property that hides Qt's. The item must derive from QQuickText, or the climb runs past the
    // last superclass.
    const QMetaObject* type = label.metaObject();
    while (type->className() != std::string_view("QQuickText")) type = type->superClass();
    return type->property(type->indexOfProperty("text")).read(&label).toString();
}

class KitTest : public testing::Test, public BareEngine {
protected:
    // The initialiser of screen runs before this body, so the controls are already there for this
    // first frame.
    KitTest() { Step(); }

    Ref<Node> screen = Root()->Spawn(TestQml("engine/data/Controls.qml"));
};

TEST_F(KitTest, ADialogSwallowsTapsAndSharesItsWidthAmongTheButtonsThatShow) {
    const Ref<Node> dialog = screen->Find("dialog");
    EXPECT_TRUE(CanTouch("button"));
    dialog->SetActive(true);
    Animator(dialog).SetTrigger("Open");
    EXPECT_THROW(Animator(dialog).SetTrigger("Dance"), std::logic_error);
    Step();
    EXPECT_FALSE(CanTouch("button"));
    EXPECT_TRUE(CanTouch("dialog/close"));

    const float shared = Find("yes")->Size().x;
    Find("no")->SetActive(false);
    // Exactly twice the old width would fail: "yes" has to gain more than "no" gave up, such as
    // the gap between them.
    EXPECT_GT(Find("yes")->Size().x, 2 * shared);
}

// Only a second tap that lands on another control in the same place is dropped (see the terms in the loading flow).
TEST_F(KitTest, FastTapsOnOneControlOrOnTwoPlacesAllCount) {
    int plays = 0, chips = 0;
    Button(Find("button")).OnClick(*screen, [&] { ++plays; });
    Button(Find("chip1")).OnClick(*screen, [&] { ++chips; });
    const Vec2 play = GripOf(Find("button")), chip = GripOf(Find("chip1"));
    // Covers the same control twice in a row, then a change of place and back. Three of the four
    // taps are on the button, hence three plays and one chip.
    for (const Vec2 place : {play, play, chip, play}) {
        Press(place);
        Release(place);
    }
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(chips, 1);
}

TEST_F(KitTest, ALabelShowsMarkupAsItIsAndMixedTextInTheDirectionOfMostWords) {
    const Text label = screen->Find("label");
    const auto drawn = [&](std::string text) {
        label.SetText(text);
        EXPECT_EQ(label.GetText(), text);
        return DrawnText(label->Item());
    };
    // QString takes its direction from the first strong character, which is misleading in both
    // samples. One Latin word before four Persian ones must still read right to left, and one
    // Persian word before two English ones left to right.
    EXPECT_TRUE(drawn("Nima شما را دعوت کرد").isRightToLeft());
    EXPECT_FALSE(drawn("سارا invited you").isRightToLeft());

    drawn("i");
    const float narrow = label->Size().x;
    // Read as markup this would draw a single bold letter, about as wide as before; shown as typed
    // it is eight characters.
    drawn("<b>i</b>");
    EXPECT_GT(label->Size().x, 4 * narrow);
}

TEST_F(KitTest, AToggleTellsThePlayersChangesFromTheGames) {
    const Toggle toggle = Find("toggle");
    std::vector<bool> byPlayer, all;
    toggle.OnToggle(*screen, [&](bool on) { byPlayer.push_back(on); });
    toggle.OnChange(*screen, [&](bool on) { all.push_back(on); });
    // A change by code reaches OnChange alone, while the tap, which turns the toggle off again,
    // reaches both listeners.
    toggle.SetOn(true);
    Tap("toggle");
    EXPECT_THAT(byPlayer, ElementsAre(false));
    EXPECT_THAT(all, ElementsAre(true, false));
}

TEST_F(KitTest, AnInputKeepsToItsLimits) {
    const Input code = Find("code");
    int accepted = 0;
    code.Accepted().Add(*screen, [&] { ++accepted; });
    // The letter is dropped, the Persian digit is kept as typed, and the text is cut after four
    // digits, so 5 and 6 are lost.
    Type("code", "1a۲3456");
    PressEnter();
    EXPECT_EQ(code.GetText(), "1۲34");
    EXPECT_EQ(accepted, 1);
}

TEST_F(KitTest, AListScrollsOverRowsAddedInTheSameFrameAndADragIsNoTap) {
    const ScrollView list = Find("list");
    int taps = 0;
    Button last;
    for (int i = 0; i < 20; ++i) {
        last = list.Content().Add(TestQml("engine/data/Entry.qml"));
        last.OnClick(*screen, [&] { ++taps; });
    }
    // Asked for before any frame has laid out the new rows, the end must still be that of all
    // twenty.
    list.SetProgress(1);
    Step();
    EXPECT_TRUE(list->Contains(last->WorldPosition()));

    for (const auto pointer : {Pointer::Mouse, Pointer::Finger}) {
        UsePointer(pointer);
        // The drag before left the list short of its end, so each pointer starts again from there.
        list.SetProgress(1);
        Drag(last.node(), last->WorldPosition() + Vec2{0, -3});
        EXPECT_LT(list.Progress(), 1);
    }
    EXPECT_EQ(taps, 0);

    list.Content().Clear();
    Step();
    EXPECT_TRUE(list.Content()->Children().empty());
}

TEST_F(KitTest, AStripStartsWhereReadingStarts) {
    for (const auto locale : {kPersian, kEnglish}) {
        Strings().Select(locale);
        Step();
        const ScrollView strip = Find("strip");
        const Vec2 first = screen->Find("chip0")->WorldPosition();
        EXPECT_EQ(strip.Progress(), 0);
        EXPECT_TRUE(strip->Contains(first));
        // World x is 0 at the middle, so the first chip lies in the right half for Persian and in
        // the left for English, at progress 0 in both.
        EXPECT_EQ(first.x > 0, locale == kPersian);
    }
}

TEST_F(KitTest, TabsThatScrollShowTheirShareFromWhereReadingStartsAndStillSwitchEachOther) {
    for (const auto locale : {kPersian, kEnglish}) {
        Strings().Select(locale);
        Step();
        const ScrollView strip = Find("tabs/scroll");
        // The strip shows two and a half tabs, so tab3, which begins three widths in, is out of
        // sight until it is scrolled to.
        EXPECT_FLOAT_EQ(Find("tab0")->Size().x, strip->Size().x / 2.5f);
        EXPECT_TRUE(strip->Contains(Find("tab0")->WorldPosition()));
        EXPECT_FALSE(strip->Contains(Find("tab3")->WorldPosition()));
        EXPECT_EQ(Find("tab0")->WorldPosition().x > 0, locale == kPersian);

        strip.SetProgress(1);
        Step();
        EXPECT_TRUE(strip->Contains(Find("tab3")->WorldPosition()));
        Tap("tab3");
        EXPECT_TRUE(Toggle(Find("tab3")).IsOn());
        EXPECT_FALSE(Toggle(Find("tab0")).IsOn());
        Tap("tab0");
        EXPECT_FALSE(Toggle(Find("tab3")).IsOn());
    }
}

TEST_F(KitTest, ToastsTakeTurnsWithoutRepeatsAndOutliveTheScene) {
    ShowToast("one");
    ShowToast("two", ToastLength::Long);
    // This text is already in line, so the call adds no turn.
    ShowToast("one");
    EXPECT_EQ(TextOf("toast"), "one");
    Scenes().Load("Bare");
    RunFor(2.2s);
    EXPECT_EQ(TextOf("toast"), "two");
    RunFor(3s);
    EXPECT_TRUE(IsShown("toast"));
    WaitUntilGone("toast", 0.6s);
}

}  // namespace
}  // namespace korvel
