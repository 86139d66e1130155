// The recycling list on the kit's VirtualList, with 500 records.

#include "social/lists/recyclable_list_view.h"

#include <gmock/gmock.h>

#include "support/bare_engine.h"

namespace korvel {

// Must stay the same as its namesake in list_grid_test.cpp, as inline functions of one name have
// to match within a program.
inline void PrintTo(RowWindow window, std::ostream* out) {
    *out << window.first << ".." << window.last;
}

namespace {

using testing::Each;
using testing::Le;

struct Record {
    std::string id, name;
    int rank = 0;
};

// Keeps the id it shows and the number of its binds, so the tests can tell a reused row from a
// rebound one.
class RecordRow final : public ListViewItem<Record> {
public:
    void Bind(const Record& record) override {
        shows = record.id;
        _label.SetText(record.name);
        ++binds;
    }

    // Clears the id, so a row put back for reuse can't pass for one that still shows its old
    // record.
    void OnRecycle() override { shows.clear(); }

    std::string shows;
    int binds = 0;

private:
    Text _label = Find("label");
};

using RecordList = RecyclableListView<Record, RecordRow>;

constexpr float kSpan = 148 + 8;  // a ListRow and the spacing

class RecyclableListViewTest : public testing::Test, public BareEngine {
protected:
    RecyclableListViewTest() {
        // The padding and the function that gives a record's id are set before the records arrive,
        // since the list is laid out and its rows are found by them.
        list->grid.padding = {.left = 24, .right = 24, .top = 0, .bottom = 16};
        list->Initialize([](const Record& record) { return record.id; });
        std::vector<Record> records;
        // The ranks repeat 0, 1, 2, which gives 167 records of rank 0, 167 of rank 1 and 166 of
        // rank 2.
        for (int i = 0; i < 500; ++i) records.push_back({"t" + std::to_string(i), "Table " + std::to_string(i), i % 3});
        list->SetItems(std::move(records));
        Settle();
    }

    void Settle() { RunFor(0.5s); }

    int IndexOf(const std::string& id) const {
        // A record that is fading out is still among the items and has an index; -1 means it is
        // gone.
        const auto& items = list->Items();
        const auto found = std::ranges::find(items, id, &Record::id);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

    // The row's top-left corner, as the grid measures it.
    Vec2 PlaceOf(const std::string& id) const {
        const Ref<Node> row = &list->RowShowing(id)->node();
        // The node's position is its centre in world units. Half the size to the left and up gives
        // the corner, with y counted upwards, and the rounding removes float noise so that places
        // can be compared exactly.
        const Vec2 centre = row->LocalPosition() * kLayoutUnitsPerWorldUnit;
        const Vec2 size = row->Size() * kLayoutUnitsPerWorldUnit;
        return {std::round(centre.x - size.x / 2), std::round(centre.y + size.y / 2)};
    }

    // Every record of the window has a row of its own, in its place, and no other row shows.
    void ExpectWindowShown() {
        const RowWindow window = list->Window();
        int shown = 0;
        for (int index = window.first; index <= window.last; ++index) {
            const std::string& id = list->Items().at(index).id;
            // ASSERT stops here before the null row is used below, but it leaves only this helper
            // and not the calling test.
            ASSERT_TRUE(list->RowShowing(id)) << id;
            EXPECT_EQ(list->RowShowing(id)->shows, id);
            EXPECT_EQ(PlaceOf(id), list->grid.GetItemPosition(index, 1080)) << id;
            EXPECT_EQ(list->RowShowing(id)->node().Alpha(), 1) << id;
        }
        // Counts the active rows, because recycled ones stay as children and are merely switched
        // off. For a window of 0..8 there must be 9.
        for (const Ref<Node>& row : frame->Find("origin")->Children()) shown += row->IsActive();
        EXPECT_EQ(shown, window.last - window.first + 1);
    }

    // These three are initialised in this order, each from the one before, and after BareEngine,
    // whose Root() the first one needs.
    Ref<Node> screen = Root()->Spawn(TestQml("social/data/RecyclingList.qml"));
    ListFrame frame = screen->Find("list");
    Ref<RecordList> list = frame->Attach<RecordList>();
};

TEST_F(RecyclableListViewTest, RealisesOnlyTheWindowAndReusesItsRows) {
    EXPECT_EQ(list->Window(), (RowWindow{0, 8}));  // seven rows cut the view, and two more below
    EXPECT_EQ(list->MadeRows(), 9u);
    ExpectWindowShown();
    // One spacing less than 500 full spans, as no gap follows the last row, plus the bottom
    // padding of 16.
    EXPECT_FLOAT_EQ(frame.ContentHeight(), 500 * kSpan - 8 + 16);

    std::vector<std::size_t> made;
    const float end = frame.ContentHeight() - frame.ViewportHeight();
    // Jumps with no row in common, a small scroll within a row, the way back to the top and the
    // very end: none of them may make a tenth row.
    for (const float offset : {100 * kSpan, 100 * kSpan + 40, 300 * kSpan, 0.f, end}) {
        frame.SetScrollOffset(offset);
        Settle();
        ExpectWindowShown();
        made.push_back(list->MadeRows());
    }
    EXPECT_THAT(made, Each(Le(9u)));
    EXPECT_TRUE(list->RowShowing("t499"));
}

TEST_F(RecyclableListViewTest, ARowSlidesInWheneverItComesIntoTheWindow) {
    // Far enough for t0 to leave the window, so that it comes in anew on the way back.
    frame.SetScrollOffset(20 * kSpan);
    Settle();
    frame.SetScrollOffset(0);
    Step();
    const Vec2 sliding = PlaceOf("t0");
    // The place of t0 is at y 0, so a positive value is above it: the row starts at most 0.35 of
    // its height too high and moves down. The extra 0.5 allows for the rounding in PlaceOf.
    EXPECT_GT(sliding.y, 0);
    EXPECT_LT(sliding.y, 0.35f * 148 + 0.5f);
    Settle();
    EXPECT_EQ(PlaceOf("t0"), Vec2(24, 0));
}

TEST_F(RecyclableListViewTest, ARemovedRowFadesAndTheRowsBelowGlideUp) {
    list->RemoveItem("t2");
    Step();
    EXPECT_TRUE(list->IsRemoving("t2"));
    // The record keeps its index until the fade ends.
    EXPECT_EQ(IndexOf("t2"), 2);
    EXPECT_LT(list->RowShowing("t2")->node().Alpha(), 1);

    // Neither a second removal of the same nor one of an unknown id does anything.
    list->RemoveItem("t2");
    list->RemoveItem("t1000");
    // Still 500, since t2 itself is counted while it fades.
    EXPECT_EQ(list->Items().size(), 500u);

    // Long enough for the fade to end but not the glide: t3 has moved to index 2 and is between
    // its old place at -468 and its new one at -312.
    RunFor(0.22s);
    EXPECT_FALSE(list->IsRemoving("t2"));
    EXPECT_EQ(IndexOf("t2"), -1);
    EXPECT_LT(PlaceOf("t3").y, list->grid.GetItemPosition(2, 1080).y);  // on its way up
    EXPECT_GT(PlaceOf("t3").y, list->grid.GetItemPosition(3, 1080).y);
    Settle();
    ExpectWindowShown();
    EXPECT_EQ(list->Window(), (RowWindow{0, 8}));
}

TEST_F(RecyclableListViewTest, ARemovalWithoutARowOrAFadeTakesEffectAtOnce) {
    // t300 is far outside the window, so there is no row to fade.
    list->RemoveItem("t300");
    EXPECT_EQ(IndexOf("t300"), -1);
    EXPECT_FALSE(list->IsRemoving("t300"));

    list->animateRemove = false;
    list->RemoveItem("t1");
    EXPECT_EQ(IndexOf("t1"), -1);
    Settle();
    ExpectWindowShown();
}

TEST_F(RecyclableListViewTest, ARemovalAboveTheViewKeepsTheRowsInViewWhereTheyWere) {
    frame.SetScrollOffset(100 * kSpan);
    Settle();
    const Vec2 seen = list->RowShowing("t105")->node().WorldPosition();

    list->RemoveItem("t10");
    Settle();
    // The rows below move up by one span and the offset falls by one span, so t105 stays where it
    // was on the screen.
    EXPECT_FLOAT_EQ(frame.ScrollOffset(), 99 * kSpan);
    EXPECT_NEAR(list->RowShowing("t105")->node().WorldPosition().y, seen.y, 1e-3);
    ExpectWindowShown();
}

TEST_F(RecyclableListViewTest, ARowScrolledAwayWhileItFadesEndsItsRemovalAtOnce) {
    list->RemoveItem("t2");
    Step();
    // Recycling the row takes away the fade that would have ended the removal, so the removal has
    // to finish here.
    frame.SetScrollOffset(50 * kSpan);
    Step();
    EXPECT_EQ(IndexOf("t2"), -1);
    EXPECT_FALSE(list->IsRemoving("t2"));
    EXPECT_EQ(list->Items().size(), 499u);

    frame.SetScrollOffset(0);
    // Waits past the time the fade would have taken, to show that it doesn't remove a second
    // record or hide a reused row.
    RunFor(1s);
    EXPECT_EQ(list->Items().size(), 499u);
    ExpectWindowShown();
    EXPECT_EQ(list->RowShowing("t3")->shows, "t3");

    // A new list without the fading record ends its removal too, so that the id can go again later.
    list->RemoveItem("t4");
    Step();
    list->SetItems({{"t0", "Table 0", 0}});
    EXPECT_FALSE(list->IsRemoving("t4"));
    list->AddItem({"t4", "Table 4", 0});
    // If t4 were still marked as being removed, this call would be ignored like a second removal.
    list->RemoveItem("t4");
    Settle();
    EXPECT_EQ(IndexOf("t4"), -1);
}

TEST_F(RecyclableListViewTest, AnUpdateRebindsOnlyARowThatShowsAndASortGlidesTheRows) {
    // Sums the binds of the nine rows in the window, so a rebind of any of them shows.
    const auto binds = [&] {
        int sum = 0;
        for (int i = 0; i <= 8; ++i) sum += list->RowShowing(list->Items().at(i).id)->binds;
        return sum;
    };
    const int before = binds();
    // A record without a row is changed in the items only, and an unknown id changes nothing and
    // isn't added.
    list->UpdateItem("t300", {"t300", "Renamed", 0});
    list->UpdateItem("t1000", {"t1000", "Nobody", 0});
    EXPECT_EQ(binds(), before);
    EXPECT_EQ(list->Items().at(300).name, "Renamed");
    EXPECT_EQ(list->Items().size(), 500u);
    list->UpdateItem("t1", {"t1", "Renamed", 1});
    EXPECT_EQ(Text(list->RowShowing("t1")->node().Find("label")).GetText(), "Renamed");

    // By rank alone: equals keep their order.
    list->SortItems([](const Record& record) { return record.rank; }, true);
    // The 167 records of rank 0 take the indexes 0 to 166, so t3 follows t0, and t1 is the first
    // of rank 1.
    EXPECT_EQ(list->Items().at(1).id, "t3");
    EXPECT_EQ(list->Items().at(167).id, "t1");

    // By rank, highest first, and by name within a rank.
    list->SortItems([](const Record& record) { return record.rank; }, [](const Record& record) { return record.name; },
                    false);
    // The false turns round the rank alone; names still ascend. Rank 2 takes the indexes 0 to 165,
    // rank 1 those up to 332, and rank 0 the rest.
    EXPECT_EQ(list->Items().front().id, "t101");  // "Table 101" is the first name of rank 2
    EXPECT_EQ(list->Items().at(166).rank, 1);
    EXPECT_EQ(list->Items().at(333).rank, 0);
    Settle();
    ExpectWindowShown();

    list->SetItems({{"only", "Only", 0}});
    Settle();
    const int bound = list->RowShowing("only")->binds;
    // A sort that moves nothing must not bind the row again.
    list->SortItems([](const Record& record) { return record.rank; }, true);
    EXPECT_EQ(list->RowShowing("only")->binds, bound);
}

TEST_F(RecyclableListViewTest, AnEmptyListIsItsPaddingAndShowsNoRows) {
    list->SetItems({});
    // One step is enough, as the rows go without a fade when the whole list is replaced.
    Step();
    EXPECT_EQ(frame.ContentHeight(), 16);
    EXPECT_EQ(list->Window(), (RowWindow{0, -1}));
    for (const Ref<Node>& row : frame->Find("origin")->Children()) EXPECT_FALSE(row->IsActive());
}

}  // namespace
}  // namespace korvel
