// The arithmetic of the recycling list: where each record's row sits in a grid of equal columns, which rows a scroll
// offset realises, and how a removal moves the offset. Free of widgets.
//
// Lengths are layout units. A row's place is its top-left corner measured from the content's top-left, x to the
// right and y up, so rows sit at negative y; the scroll offset grows as the player scrolls down.
#pragma once

#include "engine/geometry.h"
#include "engine/virtual_list.h"

namespace korvel {

struct ListPadding {
    int left = 0, right = 0, top = 0, bottom = 0;
};

enum class HorizontalAlignment { Center, Left, Right };

struct ListGrid {
    ListPadding padding;
    float verticalSpacing = 8;
    float horizontalSpacing = 8;
    int columnCount = 1;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    bool useFixedColumnWidth = false;
    float fixedColumnWidth = 0;  // 0 or less: the template's width
    Vec2 templateSize;           // every row is as high as the template

    float RowHeight() const { return templateSize.y; }
    float VerticalSpan() const { return RowHeight() + verticalSpacing; }
    int Columns() const;

    int GetColumn(int index) const { return index % Columns(); }
    int GetRow(int index) const { return index / Columns(); }
    // Grid rows for this many records.
    int RowsFor(int count) const;

    float GetFixedItemWidth() const;
    float GetItemWidth(float contentWidth) const;
    float GetAlignedStartX(float contentWidth) const;
    Vec2 GetItemPosition(int index, float contentWidth) const;

    float ContentHeight(int count) const;

    // The first record of the grid row at the top of the view.
    int FirstIndexAt(float scrollOffset) const;
    // From that row to two rows below the view, never above it.
    RowWindow Window(float scrollOffset, float viewportHeight, int count) const;

    // After the record at `index` went, leaving `countAfter`: one that lay above the view and took a grid row with it
    // lowers the offset by a row, so that the rows in view stay where the player saw them.
    float OffsetAfterRemoval(float scrollOffset, int index, int countAfter) const;
};

}  // namespace korvel
