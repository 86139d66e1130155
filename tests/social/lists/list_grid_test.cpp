/*
 * Checks the arithmetic of ListGrid without any scene: where an item goes, how high the content
 * is, which items are realised for a scroll offset, and how the offset changes when an item goes.
 * Every case starts from the grid made by Grid(), whose rows advance by 108, the height of 100 and
 * the spacing of 8. Positions count y upwards from the top of the content, so lower rows have more
 * negative values.
 */
#include "social/lists/list_grid.h"

#include <gmock/gmock.h>

namespace korvel {

// Found by GoogleTest through the argument's namespace, so that a failed comparison prints a
// window as 0..6. It is inline because recyclable_list_view_test.cpp defines the same function.
inline void PrintTo(RowWindow window, std::ostream* out) {
    *out << window.first << ".." << window.last;
}

namespace {

// Rows 100 high and 8 apart, templates 300 wide, in a content 1000 wide.
ListGrid Grid(int columns, HorizontalAlignment alignment = HorizontalAlignment::Center, float fixedWidth = -1) {
    // A negative width turns the fixed width off; 0 leaves it on, and then the template's width is
    // used.
    return {.padding = {.left = 10, .right = 20, .top = 30, .bottom = 40},
            .columnCount = columns,
            .horizontalAlignment = alignment,
            .useFixedColumnWidth = fixedWidth >= 0,
            .fixedColumnWidth = fixedWidth,
            .templateSize = {300, 100}};
}

TEST(ListGridTest, PlacesRowsInEqualColumnsAlignedInTheFreeWidth) {
    using enum HorizontalAlignment;
    struct Case {
        ListGrid grid;
        int index;
        float width;
        Vec2 place;
    };
    // The padding leaves 970 of the 1000. Three shared columns are (970 - 16) / 3 = 318 wide and
    // 326 apart. Three fixed ones of 200 take 616 and leave 354, so centring starts at 10 + 177 =
    // 187 and right alignment at 10 + 354 = 364.
    for (const auto& [grid, index, width, place] : std::vector<Case>{
             {Grid(1), 3, 970, {10, -30 - 3 * 108}},
             {Grid(3), 4, 318, {10 + 326, -138}},                // shared widths leave nothing free
             {Grid(3, Center, 200), 4, 200, {187 + 208, -138}},  // 354 free, split equally
             {Grid(3, Left, 200), 2, 200, {10 + 2 * 208, -30}},  //
             {Grid(3, Right, 200), 0, 200, {364, -30}},          //
             {Grid(3, Left, 0), 1, 300, {10 + 308, -30}},        // no fixed width: the template's
             {Grid(4, Center, 400), 5, 400, {10 + 408, -138}},   // wider than the content: no free width
             {Grid(0), 2, 970, {10, -30 - 2 * 108}},             // never fewer than one column
         }) {
        EXPECT_FLOAT_EQ(grid.GetItemWidth(1000), width) << index;
        EXPECT_EQ(grid.GetItemPosition(index, 1000), place) << index;
    }
}

TEST(ListGridTest, TheContentHoldsTheGridRowsAndThePadding) {
    EXPECT_EQ(Grid(1).ContentHeight(0), 70);
    EXPECT_EQ(Grid(1).ContentHeight(1), 170);
    EXPECT_EQ(Grid(1).ContentHeight(3), 70 + 300 + 16);
    // Four items in three columns take two rows, with one gap between them.
    EXPECT_EQ(Grid(3).ContentHeight(4), 70 + 200 + 8);
}

TEST(ListGridTest, TheWindowReachesTwoRowsBelowTheViewAndNeverAbove) {
    struct Case {
        ListGrid grid;
        float offset;
        int count;
        RowWindow window;
    };
    // At offset 1000, (1000 - 30) / 108 is 8.98, so row 8 is first, and seven rows reach to row
    // 14. With three columns that is items 24 to 44, cut to the last item there is. An empty
    // window has its last below its first, so a loop over it doesn't run.
    for (const auto& [grid, offset, count, window] : std::vector<Case>{
             {Grid(1), 0, 100, {0, 6}},  // five rows fit in 500
             {Grid(1), 1000, 100, {8, 14}},
             {Grid(1), 1000, 10, {8, 9}},
             {Grid(1), 0, 0, {0, -1}},
             {Grid(3), 1000, 100, {24, 44}},
             {Grid(3), 1000, 30, {24, 29}},
             {Grid(3), 1000, 20, {24, 19}},  // scrolled past the end: nothing
         }) {
        EXPECT_EQ(grid.Window(offset, 500, count), window) << offset << " " << count;
    }
}

TEST(ListGridTest, ARemovalAboveTheViewLowersTheOffsetWhenItTakesAGridRow) {
    struct Case {
        int columns, index, countAfter;
        float offset;
    };
    // At offset 1000 the first row is 8, so only a removal above it can shift the view, and only
    // if the number of grid rows falls.
    for (const auto& [columns, index, countAfter, offset] : std::vector<Case>{
             {1, 3, 99, 1000 - 108},
             {1, 8, 99, 1000},  // the first row in view
             {1, 20, 99, 1000},
             {3, 3, 30, 1000 - 108},  // 31 records took 11 rows, 30 take 10
             {3, 3, 29, 1000},        // 30 and 29 both take 10
         }) {
        EXPECT_EQ(Grid(columns).OffsetAfterRemoval(1000, index, countAfter), offset) << columns << " " << index;
    }
    // Row 0 is still the first in view at offset 50, so the offset stays.
    EXPECT_EQ(Grid(1).OffsetAfterRemoval(50, 0, 9), 50);
}

}  // namespace
}  // namespace korvel
