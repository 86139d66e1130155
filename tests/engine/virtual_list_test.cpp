// The virtualised list alone, over a thousand rows.

#include "engine/virtual_list.h"

#include <QQuickItem>
#include <QQuickRenderControl>

#include <gmock/gmock.h>

#include "engine/quick/stage.h"
#include "support/bare_engine.h"

namespace korvel {

// GoogleTest finds this by argument-dependent lookup, so it stands in korvel beside RowWindow;
// inside the unnamed namespace below it would not be found.
inline void PrintTo(RowWindow window, std::ostream* out) {
    *out << window.first << ".." << window.last;
}

namespace {

using testing::Each;
using testing::Le;

constexpr float kSpan = 148 + 16;  // a ListRow and the list's spacing
constexpr float kViewport = 1000;
constexpr int kMostRows = 7 + 1 + 2 * 2;  // those that a 1,000 high view can cut, and the margin on both sides

class VirtualListTest : public testing::Test, public BareEngine {
protected:
    VirtualListTest() {
        for (int i = 0; i < 1000; ++i) records.push_back("row " + std::to_string(i));
        // The binder reads the records with at(), so a bind beyond their end throws. It is set
        // before the row count, which calls for rows.
        list.OnBindRow(*screen, [this](const Ref<Node>& row, int index) {
            ++binds;
            Text(row->Find("label")).SetText(records.at(index));
        });
        list.SetRowCount(static_cast<int>(records.size()));
        Step();
    }

    // Gives the rows made so far, shown or put aside for reuse, so its size tells how many items
    // exist.
    std::vector<Ref<Node>> Made() const { return list->Find("origin")->Children(); }

    int Shown() const {
        return static_cast<int>(std::ranges::count_if(Made(), [](const Ref<Node>& row) { return row->IsActive(); }));
    }

    // Every realised row shows its own record, in its own place, and only those of the window are shown.
    void ExpectBoundToTheirIndexes() {
        const RowWindow window = list.Window();
        ASSERT_LE(window.first, window.last);
        for (int index = window.first; index <= window.last; ++index) {
            const Ref<Node> row = list.BoundRow(index);
            ASSERT_TRUE(row) << index;
            EXPECT_TRUE(row->IsActive());
            EXPECT_EQ(Text(row->Find("label")).GetText(), records.at(index));
            // The place follows from the index, not from the order of making: row 500 lies at 500
            // * 164 = 82,000.
            EXPECT_FLOAT_EQ(static_cast<float>(row->Item().y()), index * kSpan);
        }
        EXPECT_EQ(Shown(), window.last - window.first + 1);
    }

    // The row must be bound, since BoundRow gives an empty reference for an index outside the
    // window.
    bool InView(int index) const { return list->Contains(list.BoundRow(index)->WorldPosition()); }

    std::vector<std::string> records;
    int binds = 0;
    Ref<Node> screen = Root()->Spawn(TestQml("engine/data/LongList.qml"));
    VirtualList list = screen->Find("list");
};

TEST(VisibleRowsTest, CoverTheViewAndTheMarginWithinTheRows) {
    struct Case {
        float offset, viewport;
        int count;
        RowWindow window;
    };
    // Rows 100 apart below a padding of 20, with a margin of 2.
    for (const auto& [offset, viewport, count, window] : std::vector<Case>{
             {0, 450, 1000, {0, 6}},           // rows 0 to 4 show, and two beyond the bottom
             {1020, 450, 1000, {8, 16}},       // rows 10 to 14 show
             {1000, 450, 1000, {7, 16}},       // row 9 shows by its last pixels
             {99'590, 450, 1000, {993, 999}},  // the end
             {0, 450, 3, {0, 2}},
             {5000, 450, 3, {2, 2}},  // scrolled past the end, as a list may be for one step after it shrank
             {0, 450, 0, {0, -1}},
         }) {
        // Row i begins at 20 + 100 * i. At offset 1,020 the view covers 1,000 to 1,450 of the
        // rows, so 10 to 14, and the margin makes it 8 to 16. With no rows, last is first - 1, so
        // last - first + 1 still gives a count of 0.
        EXPECT_EQ(VisibleRows(offset, viewport, 100, 20, count, 2), window) << offset << " " << count;
    }
}

TEST_F(VirtualListTest, MakesOnlyTheWindowAndItsMarginAndRebindsThemAsItScrolls) {
    // Row 6 begins at 984, the last to do so inside a view of 1,000; two more below make 8, and
    // there is no margin above row 0.
    EXPECT_EQ(list.Window(), (RowWindow{0, 8}));
    EXPECT_EQ(Made().size(), 9u);
    ExpectBoundToTheirIndexes();

    std::vector<std::size_t> made;
    // From 0.5 to 0.4999 is some 16 pixels, while the other moves leap past whole windows. The
    // last position is the top, which is why row 0 must be bound afterwards.
    for (const float position : {0.5f, 0.4999f, 0.25f, 0.f, 0.75f, 1.f}) {
        list.SetVerticalNormalizedPosition(position);
        Step();
        ExpectBoundToTheirIndexes();
        made.push_back(Made().size());
    }
    EXPECT_THAT(made, Each(Le(kMostRows)));
    EXPECT_TRUE(list.BoundRow(0));

    list.SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_TRUE(InView(999));
    EXPECT_FALSE(list.BoundRow(980));

    // A drag scrolls by the same road.
    list.SetVerticalNormalizedPosition(0.5f);
    Step();
    const int before = list.Window().first;
    // Four rows in is past the margin of two above the view, so the row is one that a pointer can
    // reach.
    const Ref<Node> grip = list.BoundRow(before + 4);
    Drag(grip, grip->WorldPosition() + Vec2{0, 6});
    ExpectBoundToTheirIndexes();
    EXPECT_GT(list.Window().first, before + 2);
    EXPECT_THAT(Made().size(), Le(kMostRows));
}

TEST_F(VirtualListTest, ScrollingWithinTheWindowBindsNothing) {
    list.SetVerticalNormalizedPosition(0.5f);
    Step();
    const int bound = binds;
    // This is 41 pixels, less than the margin of two rows, so the rows already bound still cover
    // the view.
    list.SetScrollOffset(list.ScrollOffset() + kSpan / 4);
    Step();
    EXPECT_EQ(binds, bound);
}

TEST_F(VirtualListTest, RefreshRebindsTheRealisedRowsAndClearEmpties) {
    list.SetVerticalNormalizedPosition(0.5f);
    Step();
    const RowWindow window = list.Window();
    const std::size_t made = Made().size();
    records.at(window.first + 1) = "changed";
    binds = 0;

    list.RefreshRows();
    EXPECT_EQ(binds, window.last - window.first + 1);
    EXPECT_EQ(Text(list.BoundRow(window.first + 1)->Find("label")).GetText(), "changed");
    EXPECT_EQ(list.Window(), window);
    EXPECT_EQ(Made().size(), made);

    list.Clear();
    Step();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(list.BoundRow(window.first + 1));
    EXPECT_EQ(list.ScrollOffset(), 0);
    binds = 0;
    list.RefreshRows();
    EXPECT_EQ(binds, 0);

    // The rows put aside serve again.
    list.SetRowCount(1000);
    ExpectBoundToTheirIndexes();
    EXPECT_EQ(Made().size(), made);
}

TEST_F(VirtualListTest, ANewCountKeepsTheOffsetWhileTheRowsReachAndBindsAgain) {
    list.SetScrollOffset(500 * kSpan);
    Step();
    for (int i = 0; i < 1000; ++i) records.push_back("more " + std::to_string(i));
    records.at(500) = "moved";

    // No Step comes before the checks. Row 500 keeps its index and its place, yet its record has
    // changed, so a new count must bind even the rows that stay.
    list.SetRowCount(2000);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 500 * kSpan);
    EXPECT_TRUE(InView(500));
    ExpectBoundToTheirIndexes();

    // 100 rows reach only to an offset of 16,400 - 16 - 1,000 = 15,384, so the 82,000 held is
    // drawn back to the end.
    list.SetRowCount(100);
    Step();
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 0);
    EXPECT_TRUE(InView(99));
    EXPECT_FALSE(list.BoundRow(100));
    ExpectBoundToTheirIndexes();

    // Three rows are 476 high and fit the view, which leaves nothing to scroll.
    list.SetRowCount(3);
    Step();
    EXPECT_EQ(list.ScrollOffset(), 0);
    EXPECT_EQ(list.Window(), (RowWindow{0, 2}));
    EXPECT_EQ(Shown(), 3);
}

TEST_F(VirtualListTest, TheNormalizedPositionRunsFromOneAtTheTopToZeroAtTheBottom) {
    // The last row has no spacing after it: 164,000 - 16 - 1,000 = 162,984.
    const float range = 1000 * kSpan - 16 - kViewport;
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);
    list.SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.75f * range);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.25f, 1e-4);
    list.SetVerticalNormalizedPosition(5);
    EXPECT_EQ(list.ScrollOffset(), 0);
    list.SetVerticalNormalizedPosition(-1);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), range);

    // What fits shows its end.
    list.SetRowCount(2);
    // Two rows leave a range of 0, by which no position can be divided; 0 is given, and setting 1
    // moves nothing.
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0);
    list.SetVerticalNormalizedPosition(1);
    EXPECT_EQ(list.ScrollOffset(), 0);
}

TEST_F(VirtualListTest, DrawsInTheSoftwareRendererAndNothingAsLongAsNothingChanges) {
    list.SetVerticalNormalizedPosition(0.5f);
    const QImage& frame = Stage::Get().Draw();
    const QPoint middle = list.BoundRow(list.Window().first + 3)->Item().mapToScene({100, 74}).toPoint();
    EXPECT_NE(frame.pixel(middle), frame.pixel(2, 2));  // a row, not the backdrop

    int changes = 0;
    QQuickRenderControl& control = *Stage::Get().RenderControl();
    // The connections end with this object. It is declared after changes and so destroyed first,
    // and no signal can reach a counter that is gone.
    const QObject counter;
    QObject::connect(&control, &QQuickRenderControl::sceneChanged, &counter, [&] { ++changes; });
    QObject::connect(&control, &QQuickRenderControl::renderRequested, &counter, [&] { ++changes; });
    RunFor(1s);
    EXPECT_EQ(changes, 0);
    // A real scroll must be counted, or the 0 above could come from signals that were never
    // connected.
    list.SetScrollOffset(list.ScrollOffset() + 3 * kSpan);
    Step();
    EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace korvel
